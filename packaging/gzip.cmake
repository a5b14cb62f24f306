# Compresses IN to OUT as Debian wants its manual pages and documents: best
# compression and no name or time stamp, so the package is reproducible.
# Written aside first, so a failed run leaves no OUT that looks up to date.
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${GZIP} -9 -n -c ${IN} OUTPUT_FILE ${OUT}.part
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUT}.part ${OUT})
