/*
 * Joins name, version, optional summary and caption with blank lines; an empty summary drops its
 * own paragraph, full stop included.
 */
#include "about_text.h"

namespace calc {

std::string about_text(std::string_view program, std::string_view version, std::string_view summary,
                       std::string_view caption) {
    std::string text = std::string(program) + ", версия " + std::string(version) + "\n\n";
    if (!summary.empty())
        text += std::string(summary) + ".\n\n";
    return text + std::string(caption);
}

} // namespace calc
