# Lays out the site in SITE_DIR (build time), beside the index's script, the
# modules and the fonts already there: the stylesheet, an icon and a page per
# program of PROGRAMS ("|" between names), the room schedule's page, the
# index page with each page's picture, and the service worker that keeps
# every file of the site for working offline. A page's title and
# description are its desktop entry's Name and Comment. A program's page
# holds its script (PAGE_SCRIPT) and the stylesheet itself, so that nothing
# but the module and the fonts is fetched before the window starts; the
# page's policy admits the two by their digests. The schedule's page holds
# its own script (SCHEDULE_SCRIPT) and the stylesheet with the schedule's
# own (schedule.css), which the programs' pages do not carry.
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(web ${SOURCE_DIR}/web)

file(COPY ${web}/site/site.css DESTINATION ${SITE_DIR})

# The base64 text of the bytes a hexadecimal digest spells.
function(base64_of_hex out hex)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    math(EXPR last "${length} - 1")
    set(text "")
    foreach(start RANGE 0 ${last} 6)
        # Three bytes (six digits) give four letters; fewer at the end give
        # one letter more than their bytes and "=" for each missing byte.
        string(SUBSTRING "${hex}" ${start} 6 group)
        string(LENGTH "${group}" digits)
        math(EXPR letters "${digits} / 2 + 1")
        string(SUBSTRING "${group}000000" 0 6 group)
        math(EXPR value "0x${group}")
        foreach(shift 18 12 6 0)
            if(letters GREATER 0)
                math(EXPR index "(${value} >> ${shift}) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 letter)
                string(APPEND text "${letter}")
                math(EXPR letters "${letters} - 1")
            else()
                string(APPEND text "=")
            endif()
        endforeach()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A source for the page's policy that admits exactly this inline text.
function(policy_digest out text)
    string(SHA256 hex "${text}")
    base64_of_hex(digest ${hex})
    set(${out} "'sha256-${digest}'" PARENT_SCOPE)
endfunction()

file(READ ${PAGE_SCRIPT} page_script)
file(READ ${web}/site/site.css page_style)
if(page_script MATCHES "</script" OR page_style MATCHES "</style")
    message(FATAL_ERROR "The page script or stylesheet would end its element early")
endif()
policy_digest(script_digest "${page_script}")
policy_digest(style_digest "${page_style}")

function(html_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(desktop_entry program key out)
    file(STRINGS ${SOURCE_DIR}/packaging/desktop/${program}.desktop lines ENCODING UTF-8
         REGEX "^${key}=")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    html_text(value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(program_links "")
foreach(program IN LISTS PROGRAMS)
    desktop_entry(${program} Name title)
    desktop_entry(${program} Comment comment)
    # The script and the stylesheet go in after the page's own fields, as
    # they are.
    file(READ ${web}/site/program.html.in page)
    string(CONFIGURE "${page}" page @ONLY)
    string(REPLACE "<!--page style-->" "${page_style}" page "${page}")
    string(REPLACE "<!--page script-->" "${page_script}" page "${page}")
    file(WRITE ${SITE_DIR}/${program}.html "${page}")
    file(COPY ${SOURCE_DIR}/packaging/icons/${program}.svg DESTINATION ${SITE_DIR}/icons)
    set(picture ${SOURCE_DIR}/docs/pictures/web-${program}.png)
    set(image "")
    if(EXISTS ${picture})
        file(COPY ${picture} DESTINATION ${SITE_DIR}/pictures)
        set(image "<img src=\"pictures/web-${program}.png\" alt=\"Окно программы «${title}»\">")
    endif()
    string(APPEND program_links
           "<li><a href=\"${program}.html\">${title}<span class=\"comment\">${comment}</span>${image}</a></li>\n")
endforeach()
# The room schedule's page, the index's last link.
set(program room_schedule)
desktop_entry(${program} Name title)
desktop_entry(${program} Comment comment)
file(READ ${SCHEDULE_SCRIPT} schedule_script)
file(READ ${web}/site/schedule.css schedule_style)
string(PREPEND schedule_style "${page_style}")
if(schedule_script MATCHES "</script" OR schedule_style MATCHES "</style")
    message(FATAL_ERROR "The schedule's script or stylesheet would end its element early")
endif()
policy_digest(script_digest "${schedule_script}")
policy_digest(style_digest "${schedule_style}")
file(READ ${web}/site/room_schedule.html.in page)
string(CONFIGURE "${page}" page @ONLY)
string(REPLACE "<!--page style-->" "${schedule_style}" page "${page}")
string(REPLACE "<!--page script-->" "${schedule_script}" page "${page}")
file(WRITE ${SITE_DIR}/${program}.html "${page}")
file(COPY ${SOURCE_DIR}/packaging/icons/${program}.svg DESTINATION ${SITE_DIR}/icons)
set(picture ${SOURCE_DIR}/docs/pictures/web-${program}.png)
set(image "")
if(EXISTS ${picture})
    file(COPY ${picture} DESTINATION ${SITE_DIR}/pictures)
    set(image "<img src=\"pictures/web-${program}.png\" alt=\"Страница «${title}»\">")
endif()
string(APPEND program_links
       "<li class=\"schedule-link\"><a href=\"${program}.html\">${title}<span class=\"comment\">${comment}</span>${image}</a></li>\n")

configure_file(${web}/site/index.html.in ${SITE_DIR}/index.html @ONLY)

# The service worker keeps every file but itself; its version follows
# their contents.
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER site_files EXCLUDE REGEX "^(service_worker\\.js|\\.stamp)$")
list(SORT site_files)
set(digests "")
set(quoted "\"./\"")
foreach(file IN LISTS site_files)
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${file}:${digest}\n")
    string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 site_version "${digests}")
string(SUBSTRING ${site_version} 0 16 site_version)
set(site_files "${quoted}")
configure_file(${web}/site/service_worker.js.in ${SITE_DIR}/service_worker.js @ONLY)
file(TOUCH ${SITE_DIR}/.stamp)
