#include "font_setup.h"

#include "control_font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace gui {
namespace {

// Arial, Liberation Sans in both its editions, and the DejaVu faces.
constexpr std::array<const char *, 4> packaged_folders{
    "/usr/share/fonts/truetype/msttcorefonts", "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/dejavu"};

// The system's caches of the folders, then the user's.
constexpr std::string_view cache_folders = "<cachedir>/var/cache/fontconfig</cachedir>\n"
                                           "<cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
                                           "<cachedir>~/.fontconfig</cachedir>\n";

// The variables with which a person or the system chooses a configuration
// other than the default one.
constexpr std::array<const char *, 3> configuration_variables{"FONTCONFIG_FILE", "FONTCONFIG_PATH",
                                                              "FONTCONFIG_SYSROOT"};

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

int leading_number(std::string_view name) {
    if (name.size() < 3 || name[2] != '-' || name[0] < '0' || name[0] > '9' || name[1] < '0' ||
        name[1] > '9')
        return -1;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

bool system_configuration_chosen() {
    return std::any_of(configuration_variables.begin(), configuration_variables.end(),
                       [](const char *name) { return std::getenv(name) != nullptr; });
}

std::vector<std::string> existing(std::span<const char *const> folders) {
    std::vector<std::string> found;
    std::error_code error;
    for (const char *folder : folders)
        if (std::filesystem::is_directory(folder, error))
            found.emplace_back(folder);
    return found;
}

// Where people and the administrator add fonts of their own, as the
// system's configuration names them, so that a face such as "MS Sans
// Serif" is found there the same as with it. The user's folder is named
// whole: fontconfig's "xdg" prefix would add every folder of
// XDG_DATA_DIRS, /usr/share/fonts among them.
std::vector<std::string> added_folders() {
    const char *data_home = std::getenv("XDG_DATA_HOME");
    return {"/usr/local/share/fonts",
            data_home && *data_home == '/' ? std::string(data_home) + "/fonts"
                                           : "~/.local/share/fonts",
            "~/.fonts"};
}

// The kept files of the system's conf.d, in the order fontconfig reads
// them: by name.
std::vector<std::string> kept_system_files(FcConfig *config) {
    std::vector<std::string> files;
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> folder(
        FcConfigGetFilename(config, reinterpret_cast<const FcChar8 *>("conf.d")), &FcStrFree);
    if (!folder)
        return files;
    std::error_code error;
    for (const auto &entry :
         std::filesystem::directory_iterator(reinterpret_cast<const char *>(folder.get()), error)) {
        const std::string name = entry.path().filename().string();
        if (kept_system_file(name))
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool has_fonts(FcConfig *config) {
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

} // namespace

bool kept_system_file(std::string_view name) {
    if (!name.ends_with(".conf"))
        return false;
    const int number = leading_number(name);
    return (number >= 10 && number <= 29) || name == "50-user.conf" || name == "51-local.conf" ||
           number >= 80;
}

std::string font_configuration(const std::vector<std::string> &font_folders,
                               const std::vector<std::string> &families,
                               const std::vector<std::string> &system_files) {
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const std::string &folder : font_folders)
        xml += "<dir>" + escaped(folder) + "</dir>\n";
    xml += cache_folders;
    // An empty pattern matches every face; the accepted ones are kept.
    xml += "<selectfont>\n<acceptfont>\n";
    for (const std::string &family : families)
        xml += "<pattern><patelt name=\"family\"><string>" + escaped(family) +
               "</string></patelt><patelt name=\"outline\"><bool>true</bool></patelt></pattern>\n";
    xml += "</acceptfont>\n<rejectfont><pattern/></rejectfont>\n</selectfont>\n";
    for (const std::string &file : system_files)
        xml += "<include ignore_missing=\"yes\">" + escaped(file) + "</include>\n";
    xml += "</fontconfig>\n";
    return xml;
}

void FontConfigurationRelease::operator()(FcConfig *config) const {
    FcConfigDestroy(config);
}

std::span<const char *const> packaged_font_folders() {
    return packaged_folders;
}

FontConfiguration program_font_configuration(std::span<const char *const> folders) {
    if (system_configuration_chosen())
        return nullptr;
    std::vector<std::string> found = existing(folders);
    if (found.empty())
        return nullptr;
    for (std::string &folder : added_folders())
        found.push_back(std::move(folder));
    FontConfiguration config(FcConfigCreate());
    if (!config)
        return nullptr;
    const auto families = interface_families();
    const std::string xml = font_configuration(found, {families.begin(), families.end()},
                                               kept_system_files(config.get()));
    if (!FcConfigParseAndLoadFromMemory(config.get(),
                                        reinterpret_cast<const FcChar8 *>(xml.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config.get()) || !has_fonts(config.get()))
        return nullptr;
    return config;
}

void use_program_fonts() {
    // The current configuration takes a reference of its own.
    if (const FontConfiguration config = program_font_configuration(packaged_folders))
        FcConfigSetCurrent(config.get());
}

} // namespace gui
