#pragma once

#include <QString>

namespace lw {

// There is no web site: the pages live in loopwright-data beside the program.
struct BundledPages {
    QString dataDir;

    QString home() const { return dataDir + "/index.html"; }
    QString product() const { return dataDir + "/product.html"; }
    QString support() const { return dataDir + "/support.html"; }
    QString guide() const { return dataDir + "/guide.html"; }
};

} // namespace lw
