# Builds the installer: cmake -DVERSION=... -DOUT=FILE.msi ... -P make_msi.cmake
#   TEXTS        the programs' names, captions and summaries (version_texts --installer)
#   BIN_DIR      where the programs' .exe files are
#   ICON_DIR     where their icons are (NAME.ico)
#   TEMPLATE     heating-calculators.wxs.in
#   WORK         a folder for the installer's sources
#   WIXL, MSIBUILD   msitools' programs
#   MANUFACTURER, HOMEPAGE, FOLDER, PRODUCT_NAME, UPGRADE_CODE, EXTENSION,
#   PROG_ID, CONTENT_TYPE, FILE_TYPE_NAME
# wixl writes the tables' strings in code page 0 and drops what is not
# ASCII: the installer is built with ASCII stand-ins, its database is then
# set to Windows-1251 and the Russian texts written into their rows. No
# text may hold a quote, a bar or a semicolon.
include(${TEXTS})

# A fixed GUID for a component of the installer, the same in every version,
# so that an upgrade keeps track of what it holds.
function(component_guid name out)
    string(UUID guid NAMESPACE ${UPGRADE_CODE} NAME ${name} TYPE SHA1 UPPER)
    set(${out} ${guid} PARENT_SCOPE)
endfunction()

set(FILE_COMPONENTS "")
set(COMPONENT_REFS "")
set(SHORTCUTS "")
set(ICONS "")
set(updates "")
foreach(program IN LISTS CALC_INSTALLED_PROGRAMS)
    component_guid(${program} guid)
    string(APPEND FILE_COMPONENTS
        "          <Component Id=\"${program}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "            <File Id=\"${program}.exe\" Name=\"${program}.exe\" Source=\"${program}.exe\" KeyPath=\"yes\"/>\n"
        "          </Component>\n")
    string(APPEND COMPONENT_REFS "      <ComponentRef Id=\"${program}\"/>\n")
    string(APPEND ICONS "    <Icon Id=\"${program}.ico\" SourceFile=\"${program}.ico\"/>\n")
    # Name and description set later.
    string(APPEND SHORTCUTS
        "            <Shortcut Id=\"${program}_shortcut\" Name=\"${program}\" Description=\"${program}\"\n"
        "                      Target=\"[INSTALLDIR]${program}.exe\" WorkingDirectory=\"INSTALLDIR\"\n"
        "                      Icon=\"${program}.ico\"/>\n")
    list(APPEND updates
        "Shortcut|Name|Shortcut|${program}_shortcut|${CALC_CAPTION_${program}}"
        "Shortcut|Description|Shortcut|${program}_shortcut|${CALC_SUMMARY_${program}}")
endforeach()
component_guid(project_file_type FILE_TYPE_GUID)
component_guid(start_menu MENU_GUID)
list(APPEND updates
    "Property|Value|Property|ProductName|${PRODUCT_NAME}"
    "Directory|DefaultDir|Directory|MenuFolder|${PRODUCT_NAME}"
    "Registry|Value|Registry|type_name|${FILE_TYPE_NAME}"
    "Registry|Value|Registry|open_name|Открыть"
    "LaunchCondition|Description|Condition|NOT WIX_DOWNGRADE_DETECTED|Установлена более новая версия программ, эта версия не устанавливается.")

# wixl takes its files by names in the folder it runs in.
set(wxs ${WORK}/heating-calculators.wxs)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(program IN LISTS CALC_INSTALLED_PROGRAMS)
    file(COPY ${BIN_DIR}/${program}.exe ${ICON_DIR}/${program}.ico DESTINATION ${WORK})
endforeach()
configure_file(${TEMPLATE} ${wxs} @ONLY)
execute_process(COMMAND ${WIXL} -a x64 -o ${OUT} ${wxs}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wixl failed:\n${errors}")
endif()

# The database's code page first: the texts written after it are kept in
# it.
set(codepage ${WORK}/_ForceCodepage.idt)
file(WRITE ${codepage} "\r\n\r\n1251\t_ForceCodepage\r\n")
set(queries "")
foreach(update IN LISTS updates)
    # TABLE|COLUMN|KEY COLUMN|KEY|TEXT; a text goes into a query in quotes
    # and, as the query, into a CMake list.
    string(REGEX MATCH "^([^|]+)\\|([^|]+)\\|([^|]+)\\|([^|]+)\\|(.*)$" parts "${update}")
    set(query "UPDATE `${CMAKE_MATCH_1}` SET `${CMAKE_MATCH_2}`='${CMAKE_MATCH_5}' ")
    string(APPEND query "WHERE `${CMAKE_MATCH_3}`='${CMAKE_MATCH_4}'")
    if(NOT parts OR CMAKE_MATCH_5 MATCHES "['|]")
        message(FATAL_ERROR "a text of the installer holds a quote or a bar: ${update}")
    endif()
    list(APPEND queries -q "${query}")
endforeach()
execute_process(COMMAND ${MSIBUILD} ${OUT} -i ${codepage} ${queries}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "msibuild failed:\n${errors}")
endif()
