# Lays out the site in SITE_DIR (build time), beside the page script, the
# module and the fonts already there: the stylesheet, an icon and a page per
# program of PROGRAMS ("|" between names), the index page with each
# program's picture, and the service worker that keeps every file of the
# site for working offline. A page's title and description are the
# program's desktop entry's Name and Comment.
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(web ${SOURCE_DIR}/web)

file(COPY ${web}/site/site.css DESTINATION ${SITE_DIR})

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
    configure_file(${web}/site/program.html.in ${SITE_DIR}/${program}.html @ONLY)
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
