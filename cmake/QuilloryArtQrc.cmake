# cmake -DFOLDER=<folder> -DPREFIX=<prefix> -DNAME=<name> -DFILES=<file;...> -DLARGEST=<bytes>
#       -P QuilloryArtQrc.cmake
# Writes the resource lists of pictures drawn into <folder>: <name>.qrc with the files of at most
# LARGEST bytes, <name>_large.qrc with the others. Reading a resource maps the pages around it
# too; kept apart from the large pictures, the small ones, most of which a window shows at once,
# share those pages.
cmake_minimum_required(VERSION 3.25)
set(small "")
set(large "")
foreach(file IN LISTS FILES)
  file(SIZE ${FOLDER}/${file} size)
  if(size GREATER LARGEST)
    string(APPEND large "    <file>${file}</file>\n")
  else()
    string(APPEND small "    <file>${file}</file>\n")
  endif()
endforeach()
function(write_qrc qrc entries)
  file(WRITE ${qrc} "<RCC>\n  <qresource prefix=\"${PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
endfunction()
write_qrc(${FOLDER}/${NAME}.qrc "${small}")
write_qrc(${FOLDER}/${NAME}_large.qrc "${large}")
