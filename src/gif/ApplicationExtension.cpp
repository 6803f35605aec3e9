/*
 * Stores the GIF application extension's identifier and authentication code as fixed-width
 * character arrays. saveToStream writes the extension introducer, the type, the size byte and both
 * fields, then leaves the data sub-blocks to the subclass.
 */
#include "ApplicationExtension.h"

#include "ByteOutput.h"

#include <algorithm>
#include <ostream>

namespace lw {

namespace {

// Fills the field with blanks, then copies at most N characters and drops the rest. Example: "AB"
// into a 3-character field gives "AB ".
template <std::size_t N>
void setPadded(std::array<char, N>& field, const std::string& value)
{
    field.fill(' ');
    std::copy_n(value.begin(), std::min(value.size(), N), field.begin());
}

} // namespace

std::string ApplicationExtension::identifier() const
{
    // The result keeps any padding blanks, so it is always exactly the field's length.
    return {ident_.identifier.begin(), ident_.identifier.end()};
}

void ApplicationExtension::setIdentifier(const std::string& identifier)
{
    setPadded(ident_.identifier, identifier);
}

std::string ApplicationExtension::authentication() const
{
    return {ident_.authentication.begin(), ident_.authentication.end()};
}

void ApplicationExtension::setAuthentication(const std::string& authentication)
{
    setPadded(ident_.authentication, authentication);
}

void ApplicationExtension::saveToStream(std::ostream& out) const
{
    bytes::put8(out, 0x21);
    bytes::put8(out, extensionType());
    // The block size is the two fields' combined length, written as one byte.
    bytes::put8(out, sizeof ident_.identifier + sizeof ident_.authentication);
    bytes::putBytes(out, ident_.identifier.data(), ident_.identifier.size());
    bytes::putBytes(out, ident_.authentication.data(), ident_.authentication.size());
    writeApplicationData(out);
}

} // namespace lw
