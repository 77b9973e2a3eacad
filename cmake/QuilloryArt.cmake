# quillory_add_art(<target> <module> IDS <id>... [PIXELS <id>...])
# Compiles pictures drawn by the art generator (assets/generator) into <target>, a component
# module or an executable, as Qt resources:
# picture <id> of <module> becomes the resource ":/<module>/bitmaps/<id>.png", which is what
# `Bitmap(sundrykit::ModuleInstance{"<module>"}, <id>)` of the utility kit loads. A picture
# listed under PIXELS instead becomes ":/<module>/bitmaps/<id>.pixels", its pixels uncompressed:
# larger in the module, but drawn from where it lies without being decoded or copied (for the
# large pictures a table shows at once). The pictures are drawn at build time into the build
# tree; the same sources always give the same bytes.
set(_QUILLORY_ART_QRC ${CMAKE_CURRENT_LIST_DIR}/QuilloryArtQrc.cmake)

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
  set(prefix /${module}/bitmaps)

  if(ARG_IDS)
    _quillory_draw_art(${module} ${folder} png "" ${ARG_IDS})
    # The PNG files of more than 16 KiB (backgrounds of dialogs and pages) go to an array of their
    # own, apart from the small ones.
    set(files ${ARG_IDS})
    list(TRANSFORM files APPEND .png)
    add_custom_command(
      OUTPUT ${folder}/art.qrc ${folder}/art_large.qrc
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPREFIX=${prefix} -DNAME=art
              "-DFILES=${files}" -DLARGEST=16384 -P ${_QUILLORY_ART_QRC}
      DEPENDS ${pictures} ${_QUILLORY_ART_QRC}
      COMMENT "Listing the pictures of ${module} for ${target}"
      VERBATIM)
    _quillory_compile_art(${target} ${module} ${folder}/art.qrc "" ${pictures})
    _quillory_compile_art(${target} ${module} ${folder}/art_large.qrc "" ${pictures})
  endif()

  if(ARG_PIXELS)
    # Each module's pixels are compiled once, into objects every target that takes them links:
    # their arrays are large and slow to compile.
    string(MD5 key "${ARG_PIXELS}")
    string(SUBSTRING ${key} 0 8 key)
    set(pixels_target quillory_art_pixels_${module}_${key})
    if(NOT TARGET ${pixels_target})
      set(pixels_folder ${CMAKE_BINARY_DIR}/art/pixels/${module}_${key})
      _quillory_draw_art(${module} ${pixels_folder} pixels --pixels ${ARG_PIXELS})
      set(qrc ${pixels_folder}/pixels.qrc)
      set(entries "")
      foreach(id IN LISTS ARG_PIXELS)
        string(APPEND entries "    <file>${id}.pixels</file>\n")
      endforeach()
      file(CONFIGURE OUTPUT ${qrc} CONTENT
        "<RCC>\n  <qresource prefix=\"${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
      add_library(${pixels_target} OBJECT)
      set_target_properties(${pixels_target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      # Uncompressed, and in an array of their own: with every file a multiple of 4 bytes long,
      # each picture's rows stay on the 4-byte boundary a picture drawn in place needs.
      _quillory_compile_art(${pixels_target} ${module} ${qrc} --no-compress ${pictures})
    endif()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${pixels_target}>)
  endif()
endfunction()

# Draws pictures <id>... of <module> into <folder> as <id>.<extension>; sets `pictures` in the
# caller to their paths.
function(_quillory_draw_art module folder extension option)
  set(drawn "")
  foreach(id IN LISTS ARGN)
    list(APPEND drawn ${folder}/${id}.${extension})
  endforeach()
  add_custom_command(
    OUTPUT ${drawn}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:quillory_art> ${option} ${module} ${folder} ${ARGN}
    DEPENDS quillory_art
    COMMENT "Drawing the pictures of ${module} into ${folder}"
    VERBATIM)
  set(pictures ${drawn} PARENT_SCOPE)
endfunction()

# Compiles the resource list <qrc> (rcc option <option>, or "") of pictures <picture>... into
# <target>.
function(_quillory_compile_art target module qrc option)
  get_filename_component(name ${qrc} NAME_WE)
  get_filename_component(folder ${qrc} DIRECTORY)
  # rcc would otherwise stamp each file's time into the resource data.
  set(source ${folder}/qrc_${name}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1 SOURCE_DATE_EPOCH=1
            $<TARGET_FILE:Qt6::rcc> ${option} --name ${name}_${target} --output ${source} ${qrc}
    DEPENDS ${ARGN} ${qrc} Qt6::rcc
    COMMENT "Compiling the pictures of ${module} for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  # The pictures' data is compiled on its own, outside any batch of the target's files.
  set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
