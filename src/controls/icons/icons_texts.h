#pragma once
// String-table ids of the texts of the picture files and pickers.

namespace hqz {

// "%S" the file name: a file that does not decode as a picture.
inline constexpr int kStrPictureFileInvalid = 4760;

}  // namespace hqz
