#pragma once

// Texts of the encoder's failures and warnings that more than one place raises.
namespace lw::msg {

inline constexpr const char* kInvalidColorIndex = "Invalid color index";
inline constexpr const char* kImageWidthTooSmall = "Image width too small for contained frames";
inline constexpr const char* kImageHeightTooSmall = "Image height too small for contained frames";
inline constexpr const char* kImageExceedsScreen = "Image exceeds Logical Screen size";
inline constexpr const char* kObjectTypeNotSupported = "Object type not supported for operation";
// A number that does not fit the field it is stored in (16-bit sizes, code widths).
inline constexpr const char* kRangeError = "Range check error";
inline constexpr const char* kStreamWriteError = "Stream write error";

} // namespace lw::msg
