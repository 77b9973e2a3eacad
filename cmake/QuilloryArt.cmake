# quillory_add_art(<target> <module> IDS <id>... [PIXELS <id>...])
# Compiles pictures drawn by the art generator (assets/generator) into <target>, a component
# module or an executable, as Qt resources:
# picture <id> of <module> becomes the resource ":/<module>/bitmaps/<id>.png", which is what
# `Bitmap(ModuleInstance{"<module>"}, <id>)` of the utility kit loads. A picture listed under
# PIXELS instead becomes ":/<module>/bitmaps/<id>.pixels", its pixels uncompressed: larger in
# the module, but drawn from where it lies without being decoded or copied (for the large
# pictures a table shows at once). The pictures are drawn at build time into the build tree; the
# same sources always give the same bytes.
function(quillory_add_art target module)
  cmake_parse_arguments(ARG "" "" "IDS;PIXELS" ${ARGN})
  if(NOT ARG_IDS AND NOT ARG_PIXELS)
    message(FATAL_ERROR "quillory_add_art(${target} ${module}): no IDS given")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # A linker would drop the pictures of an archive, since no code refers to them.
    message(FATAL_ERROR "quillory_add_art(${target}): give the module or the executable, not a static library")
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/art/${target})
  _quillory_compile_art(${target} ${module} ${folder} art png "" "" ${ARG_IDS})
  # Uncompressed, and in an array of their own: with every file a multiple of 4 bytes long, each
  # picture's rows stay on the 4-byte boundary a picture drawn in place needs.
  _quillory_compile_art(${target} ${module} ${folder} pixels pixels --pixels --no-compress
                        ${ARG_PIXELS})
endfunction()

function(_quillory_compile_art target module folder name extension generator_option rcc_option)
  set(ids ${ARGN})
  if(NOT ids)
    return()
  endif()
  set(pictures "")
  set(entries "")
  foreach(id IN LISTS ids)
    list(APPEND pictures ${folder}/${id}.${extension})
    string(APPEND entries "    <file>${id}.${extension}</file>\n")
  endforeach()
  set(qrc ${folder}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/${module}/bitmaps\">\n${entries}  </qresource>\n</RCC>\n")

  add_custom_command(
    OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:quillory_art> ${generator_option} ${module} ${folder} ${ids}
    DEPENDS quillory_art
    COMMENT "Drawing the pictures of ${module} for ${target}"
    VERBATIM)
  # rcc would otherwise stamp each file's time into the resource data.
  set(source ${folder}/qrc_${name}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1 SOURCE_DATE_EPOCH=1
            $<TARGET_FILE:Qt6::rcc> ${rcc_option} --name ${name}_${target} --output ${source}
            ${qrc}
    DEPENDS ${pictures} ${qrc} Qt6::rcc
    COMMENT "Compiling the pictures of ${module} for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  # The pictures' data is compiled on its own, outside any batch of the target's files.
  set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
