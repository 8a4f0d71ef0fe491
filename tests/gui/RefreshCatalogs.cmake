# Copies the committed catalogs to OUT and brings the copies up to date with the sources, as
# the build's update_translations does, so that a text added without its translation shows up
# in the copy (unfinished) and catalogs_test names it.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DOUT=... -P RefreshCatalogs.cmake
file(MAKE_DIRECTORY ${OUT})
file(GLOB catalogs ${SOURCE_DIR}/translations/*.ts)
set(copies)
foreach(ts IN LISTS catalogs)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${OUT}/${name})
  list(APPEND copies ${OUT}/${name})
endforeach()
execute_process(
  COMMAND ${LUPDATE} -tr-function-alias tr+=Tr -locations none -no-obsolete -silent
          -I ${SOURCE_DIR}/src ${SOURCE_DIR}/src/core ${SOURCE_DIR}/src/gui ${SOURCE_DIR}/src/paint
          -ts ${copies}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
