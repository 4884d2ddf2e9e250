# The link graph of the game's own libraries, written at configure time as one "A B" line per
# edge (A links B), so that a test can refuse a cycle. Static libraries in a cycle still link,
# which is exactly why nothing else would notice one creeping in.

function(realms_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    realms_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# realms_write_library_graph(FILE): every library and program of the tree with the libraries of
# the tree it links; third-party and imported targets are left out.
function(realms_write_library_graph file)
  realms_collect_targets(${PROJECT_SOURCE_DIR} all)
  set(ours "")
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "EXECUTABLE"
       OR type STREQUAL "OBJECT_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND ours ${t})
    endif()
  endforeach()
  set(text "")
  foreach(t IN LISTS ours)
    string(APPEND text "${t}\n")
    get_target_property(links ${t} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(dep IN LISTS links)
      if(dep IN_LIST ours)
        string(APPEND text "${t} ${dep}\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
endfunction()
