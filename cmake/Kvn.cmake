# kvn_add_tests(<folder> LIBS <libs...>): every tst_*.cpp in tests/<folder> becomes one
# Qt Test program and one CTest test named <folder>/<file>.
function(kvn_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    set(target ${folder}_${name})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${folder}/${name} COMMAND ${target})
    set_tests_properties(${folder}/${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KVN_SOURCE_DIR=${CMAKE_SOURCE_DIR};KVN_RUN_DIR=${KVN_RUN_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()

# kvn_library(<name> <sources...>): a static library; while a folder has no sources yet
# it is an interface library, so the rest of the tree still configures.
function(kvn_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    set(${name}_KIND PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    set(${name}_KIND INTERFACE PARENT_SCOPE)
  endif()
endfunction()
