// The system's file dialogs of the schedule (GetOpenFileNameW and
// GetSaveFileNameW): its projects, and the CSV files it imports and
// exports. Each gives the file chosen, or nothing when the person cancels.
#pragma once

#include "windows_api.h"

#include <filesystem>
#include <optional>

namespace win_schedule {

// The ending of a project file's name, which the installer registers.
inline constexpr wchar_t project_ending[] = L".hrs";

std::optional<std::filesystem::path> project_to_open(HWND owner,
                                                     const std::filesystem::path &folder);
// A name without an ending gets the project's.
std::optional<std::filesystem::path> project_to_save(HWND owner,
                                                     const std::filesystem::path &suggested);
std::optional<std::filesystem::path> table_to_import(HWND owner,
                                                     const std::filesystem::path &folder);
std::optional<std::filesystem::path> table_to_export(HWND owner,
                                                     const std::filesystem::path &suggested);

} // namespace win_schedule
