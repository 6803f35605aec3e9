#pragma once

#include <QString>

namespace lw {

// The desktop's way of opening things. Results are reported but the window's
// commands ignore them: a page that does not open is not an error there.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a local file (absolute path) or an address with its default program.
    virtual bool openDocument(const QString& pathOrUrl) = 0;
    // Starts a program without arguments and without waiting for it.
    virtual bool startProgram(const QString& path) = 0;
};

class QtShell final : public Shell {
public:
    bool openDocument(const QString& pathOrUrl) override;
    bool startProgram(const QString& path) override;
};

} // namespace lw
