# The installer under wine (WINE_RUN runs a Windows program in the run's
# wine session): installed per machine with msiexec /i ... /qn it leaves the
# programs, their shortcuts, the project file's type and the entry in
# Programs and Features (win_install_check); each installed program tells
# its version and starts as a user starts it, with its window; a project
# that a scenario made on the real windows (win_script) opens through its
# file type in the installed room_schedule, which shows its rows;
# msiexec /x takes it all away. Installed again and
# then a newer version over it, only the newer one stays, and its removal
# leaves nothing either.
#   MSI, NEWER_MSI, VERSION, NEWER_VERSION, WIN_INSTALL_CHECK, WIN_SCRIPT,
#   SCENARIO, WORK, PROGRAMS (all six)
set(installed "C:\\Program Files\\Heating Calculators")

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors WORKING_DIRECTORY ${WORK})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: status ${status}\n${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# msiexec takes the package by its name in the folder it runs in: a path of
# the build machine would read as its options.
function(msiexec action package)
    get_filename_component(name ${package} NAME)
    file(COPY ${package} DESTINATION ${WORK})
    run("msiexec ${action} ${name}" ${WINE_RUN} msiexec ${action} ${name} /qn)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

msiexec(/i ${MSI})
run("after the installation" ${WINE_RUN} ${WIN_INSTALL_CHECK} installed ${VERSION})
foreach(program IN LISTS PROGRAMS)
    set(exe "${installed}\\${program}.exe")
    run("${program} --version" ${WINE_RUN} ${exe} --version)
    if(NOT output STREQUAL "${program} ${VERSION}\n")
        message(FATAL_ERROR "${program} --version printed \"${output}\"")
    endif()
    run("${program} as installed" ${WINE_RUN} ${WIN_INSTALL_CHECK} starts ${exe})
endforeach()

# The scenario saves room_schedule.hrs in the folder it runs in.
run("the scenario" ${WINE_RUN} ${WIN_SCRIPT} ${SCENARIO})
string(REPLACE "/" "\\" project "Z:${WORK}/room_schedule.hrs")
run("the project opened through its type" ${WINE_RUN} ${WIN_INSTALL_CHECK} opens ${project})

msiexec(/x ${MSI})
run("after the removal" ${WINE_RUN} ${WIN_INSTALL_CHECK} removed)

msiexec(/i ${MSI})
msiexec(/i ${NEWER_MSI})
run("after the upgrade" ${WINE_RUN} ${WIN_INSTALL_CHECK} installed ${NEWER_VERSION})
msiexec(/x ${NEWER_MSI})
run("after the newer one's removal" ${WINE_RUN} ${WIN_INSTALL_CHECK} removed)
