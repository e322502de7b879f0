// Path helpers over wide paths. They work on the text alone: nothing is normalised and
// nothing touches the file system except GE_GetResourcePath. Both '/' and '\\' separate
// folders; a leading "X:" is a drive.
#pragma once

#include <string>

// Output sizes of wsplitpath, in characters including the terminating 0. A part longer than
// its output is cut to fit; the output is always terminated.
enum : int { GE_MAX_DRIVE = 3, GE_MAX_DIR = 256, GE_MAX_FNAME = 256, GE_MAX_EXT = 256 };

// Splits `path` into drive ("D:"), directory (up to and with the last separator), file name
// and extension (from the last '.' after the directory, with the dot). Any output may be
// null; the drive is split off only when its output is given, otherwise it stays at the
// front of the directory. A null path gives empty parts.
void wsplitpath(wchar_t const* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext);

// The drive and directory of `path`: everything up to and with its last separator.
std::wstring GE_GetFilePath(wchar_t const* path);

// True for a path that starts with '.', such as "./maps/a.sprite" or "../a.sprite".
bool GE_IsRelativePath(wchar_t const* path);

// Joins a relative path that starts with a dot and a separator to a base directory that
// ends in a separator: the base without its last character, then the relative path without
// its first ("C:/game/" and "./a.png" give "C:/game/a.png"). Parts that are null or empty
// contribute nothing.
std::wstring GE_GetAbsolutePath(wchar_t const* relative, wchar_t const* base);

// The full path of the asset `name` in the engine's search folders, one character per byte
// of the file-system path. False (and `fullPath` emptied) when no folder holds it, when the
// name is not a safe relative name, or when it has a character above U+00FF.
bool GE_GetResourcePath(wchar_t const* name, std::wstring& fullPath);
