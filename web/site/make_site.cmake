# Lays out the site in SITE_DIR (build time), beside the index's script, the
# modules and the fonts already there: the stylesheet, an icon and a page per
# program of PROGRAMS ("|" between names), the room schedule's page, the
# index page with each page's picture, and the service worker that keeps
# every file of the site for working offline. A page's title and
# description are its desktop entry's Name and Comment. A program's page
# holds the stylesheet itself (its policy admits it by its digest) and gets
# the window as it opens, written in by first_paint.mjs (run by NODE as
# FIRST_PAINT in headless Chromium), so that it is painted with the page
# alone; its script (PAGE_SCRIPT, as calc.js, shared by the pages) is
# loaded once that paint is drawn, and fetches the module and the fonts.
# Each program and the schedule is an app to install: its web app manifest
# (PROGRAM.webmanifest) names it, its icons (the build draws the PNGs) and
# its colour, the first of its icon. The schedule's page holds the
# stylesheet with the schedule's own (schedule.css), which the programs'
# pages do not carry, and gets the schedule as it opens from
# first_paint.mjs too; its own script (SCHEDULE_SCRIPT, as
# room_schedule.js) is loaded once that paint is drawn. Last, COMPRESS
# (compress_site.mjs) writes each compressible file of the site beside it
# as .br and .gz, for a server that sends them.
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(web ${SOURCE_DIR}/web)

# The compressed forms of the last build go first: written anew at the end.
file(GLOB_RECURSE stale_forms ${SITE_DIR}/*.br ${SITE_DIR}/*.gz)
if(stale_forms)
    file(REMOVE ${stale_forms})
endif()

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

file(COPY_FILE ${PAGE_SCRIPT} ${SITE_DIR}/calc.js ONLY_IF_DIFFERENT)
file(READ ${web}/site/site.css page_style)
# The script of the page's head: it sets the layout the window opens in
# before the first paint (the rule of web/view/layout_switch.js), keeps
# what the person types, leaves and clicks until the page script takes it
# (window.calcEarly), and loads the page script once that paint is drawn.
file(READ ${web}/site/page_start.js page_start)
string(STRIP "${page_start}" page_start)
if(page_style MATCHES "</style")
    message(FATAL_ERROR "The stylesheet would end its element early")
endif()
policy_digest(style_digest "${page_style}")
policy_digest(start_digest "${page_start}")

function(html_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A text as a JSON string's letters, without the quotes.
function(json_text out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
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

# The web app manifest of a page (PROGRAM.webmanifest, the program's
# desktop entry's Name and Comment, its icons, the first colour of its
# icon); theme_colour_out is that colour, for the page's head.
function(write_manifest program theme_colour_out)
    file(READ ${SOURCE_DIR}/packaging/icons/${program}.svg icon_svg)
    string(REGEX MATCH "fill=\"(#[0-9a-fA-F]+)\"" colour "${icon_svg}")
    set(theme_colour ${CMAKE_MATCH_1})
    file(STRINGS ${SOURCE_DIR}/packaging/desktop/${program}.desktop entry ENCODING UTF-8 REGEX "^(Name|Comment)=")
    list(TRANSFORM entry REPLACE "^[A-Za-z]+=" "")
    list(GET entry 0 app_name)
    list(GET entry 1 app_comment)
    json_text(app_name "${app_name}")
    json_text(app_comment "${app_comment}")
    configure_file(${web}/site/program.webmanifest.in ${SITE_DIR}/${program}.webmanifest @ONLY)
    set(${theme_colour_out} ${theme_colour} PARENT_SCOPE)
endfunction()

set(program_links "")
# The index's picture of a page, where docs/pictures has one (else nothing):
# copied into the site, with its size from its header, so that the index
# keeps its room; it loads as it comes into view (never on a narrow screen,
# which shows none).
function(index_picture program alt image_out)
    set(picture ${SOURCE_DIR}/docs/pictures/web-${program}.png)
    set(image "")
    if(EXISTS ${picture})
        file(COPY ${picture} DESTINATION ${SITE_DIR}/pictures)
        file(READ ${picture} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 32 8 width)
        string(SUBSTRING "${header}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        set(image "<img src=\"pictures/web-${program}.png\" width=\"${width}\" height=\"${height}\" loading=\"lazy\" alt=\"${alt}\">")
    endif()
    set(${image_out} "${image}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS PROGRAMS)
    desktop_entry(${program} Name title)
    desktop_entry(${program} Comment comment)
    write_manifest(${program} theme_colour)
    # The stylesheet and the layout script go in after the page's own fields, as
    # they are.
    file(READ ${web}/site/program.html.in page)
    string(CONFIGURE "${page}" page @ONLY)
    string(REPLACE "<!--page style-->" "${page_style}" page "${page}")
    string(REPLACE "<!--page start-->" "${page_start}" page "${page}")
    file(WRITE ${SITE_DIR}/${program}.html "${page}")
    file(COPY ${SOURCE_DIR}/packaging/icons/${program}.svg DESTINATION ${SITE_DIR}/icons)
    index_picture(${program} "Окно программы «${title}»" image)
    string(APPEND program_links
           "<li><a href=\"${program}.html\">${title}<span class=\"comment\">${comment}</span>${image}</a></li>\n")
endforeach()
# The room schedule's page, the index's last link: its head's script and
# the stylesheet with the schedule's, admitted by their own digests.
function(write_schedule_page link_out)
    set(program room_schedule)
    desktop_entry(${program} Name title)
    desktop_entry(${program} Comment comment)
    write_manifest(${program} theme_colour)
    # Its own script, loaded as the programs' pages load theirs: once the
    # schedule as it opens (written in by first_paint.mjs) is painted, in
    # the layout set before that paint.
    file(COPY_FILE ${SCHEDULE_SCRIPT} ${SITE_DIR}/room_schedule.js ONLY_IF_DIFFERENT)
    string(REPLACE "\"calc.js\"" "\"room_schedule.js\"" schedule_start "${page_start}")
    file(READ ${web}/site/schedule.css schedule_style)
    string(PREPEND schedule_style "${page_style}")
    if(schedule_style MATCHES "</style")
        message(FATAL_ERROR "The schedule's stylesheet would end its element early")
    endif()
    policy_digest(start_digest "${schedule_start}")
    policy_digest(style_digest "${schedule_style}")
    file(READ ${web}/site/room_schedule.html.in page)
    string(CONFIGURE "${page}" page @ONLY)
    string(REPLACE "<!--page style-->" "${schedule_style}" page "${page}")
    string(REPLACE "<!--page start-->" "${schedule_start}" page "${page}")
    file(WRITE ${SITE_DIR}/${program}.html "${page}")
    file(COPY ${SOURCE_DIR}/packaging/icons/${program}.svg DESTINATION ${SITE_DIR}/icons)
    index_picture(${program} "Страница «${title}»" image)
    set(${link_out}
        "<li class=\"schedule-link\"><a href=\"${program}.html\">${title}<span class=\"comment\">${comment}</span>${image}</a></li>\n"
        PARENT_SCOPE)
endfunction()
write_schedule_page(schedule_link)
string(APPEND program_links "${schedule_link}")

list(GET PROGRAMS 0 site_icon)
# The index holds the stylesheet too.
file(READ ${web}/site/index.html.in index)
string(CONFIGURE "${index}" index @ONLY)
string(REPLACE "<!--page style-->" "${page_style}" index "${index}")
file(WRITE ${SITE_DIR}/index.html "${index}")

execute_process(COMMAND ${NODE} ${FIRST_PAINT} ${SITE_DIR} ${PROGRAMS} room_schedule RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
    message(FATAL_ERROR "The pages' first paint could not be written")
endif()

# The service worker keeps every file but itself; its version follows
# their contents.
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER site_files EXCLUDE REGEX "^(service_worker\\.js|\\.stamp)$|\\.(br|gz)$")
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

execute_process(COMMAND ${NODE} ${COMPRESS} ${SITE_DIR} RESULT_VARIABLE compressed)
if(NOT compressed EQUAL 0)
    message(FATAL_ERROR "The site's files could not be compressed")
endif()
file(TOUCH ${SITE_DIR}/.stamp)
