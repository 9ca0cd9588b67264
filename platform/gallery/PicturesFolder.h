#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The environment variable that, when set, replaces the user's pictures folder (tests and
// automation point it at a folder of their own).
inline constexpr const char* kPicturesFolderVariable = "KIVARO_PICTURES_DIR";

// The user's pictures folder: $KIVARO_PICTURES_DIR when set; else XDG_PICTURES_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs); else ~/Pictures. Empty when
// not even a home folder is known.
std::string picturesFolder();

// The folder the game's photos go to: `gameFolderName` inside the pictures folder; empty
// when there is no pictures folder.
std::string galleryFolder(const std::string& gameFolderName);

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text, with "$HOME" replaced by `home`;
// nothing when the text has no usable entry.
std::optional<std::string> picturesFolderFromUserDirs(std::string_view userDirs,
                                                      std::string_view home);

}  // namespace platform
