#pragma once

#include "GifExtension.h"
#include "GifRecords.h"

#include <string>

namespace lw {

// 0x21 0xFF, the 11 identification bytes, then data sub-blocks that the
// subclass writes.
class ApplicationExtension : public GifExtension {
public:
    explicit ApplicationExtension(GifFrame& frame) : GifExtension(frame) {}

    std::uint8_t extensionType() const override { return 0xFF; }
    const ApplicationRecord& record() const { return ident_; }

    std::string identifier() const;
    // Up to 8 characters; shorter values are padded with blanks.
    void setIdentifier(const std::string& identifier);
    std::string authentication() const;
    // Up to 3 characters; shorter values are padded with blanks.
    void setAuthentication(const std::string& authentication);

    void saveToStream(std::ostream& out) const override;

protected:
    // The data sub-blocks and their 0x00 terminator.
    virtual void writeApplicationData(std::ostream& out) const = 0;

private:
    ApplicationRecord ident_;
};

} // namespace lw
