# quillory_batch(<target>)
# Compiles a library's sources in batches of QUILLORY_LIBRARY_BATCH, one translation unit each,
# as the tests are: the Qt and table headers its files share are then parsed once per batch.
# Names local to a file must therefore be distinct across the library.
set(QUILLORY_LIBRARY_BATCH 8 CACHE STRING "Library files compiled together as one unit (1: each alone)")
function(quillory_batch target)
  if(QUILLORY_LIBRARY_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLORY_LIBRARY_BATCH})
  endif()
endfunction()
