# The script bindings (library script_bindings), generated in the build from the declarations
# of the types in startup/bindings/exposed_types.txt. The generator reruns whenever the list,
# the generator or any header that the exposed types' headers include changes (depfile), so a
# stale binding cannot survive a build. The generator writes left_out_members.txt beside the
# bindings and fails when a public member has no script form and left_out_members.txt in
# startup/bindings does not name it with its reason.

find_program(RIDGEFELL_BINDGEN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(bindgen_list ${PROJECT_SOURCE_DIR}/startup/bindings/exposed_types.txt)
set(bindgen_kept ${PROJECT_SOURCE_DIR}/startup/bindings/left_out_members.txt)
set(bindgen_out ${CMAKE_BINARY_DIR}/generated/StaticWrap)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bindgen_list})

# One generated source per listed type, named after its qualified name.
file(STRINGS ${bindgen_list} bindgen_lines)
set(bindgen_sources ${bindgen_out}/BindingRegistry.cpp)
set(bindgen_headers)
foreach(line IN LISTS bindgen_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" fields "${line}")
  list(LENGTH fields field_count)
  if(field_count EQUAL 3)
    list(GET fields 0 cxx_name)
    list(GET fields 2 header)
    string(REPLACE "::" "_" stem "${cxx_name}")
    list(APPEND bindgen_sources ${bindgen_out}/${stem}Binding.cpp)
    list(APPEND bindgen_headers ${PROJECT_SOURCE_DIR}/${header})
  endif()
endforeach()
list(REMOVE_DUPLICATES bindgen_headers)
file(GLOB bindgen_tool CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bindgen/*.py)

add_custom_command(
  OUTPUT ${bindgen_sources} ${bindgen_out}/BindingRegistry.h ${bindgen_out}/ExposedConversions.h
  COMMAND ${RIDGEFELL_BINDGEN_PYTHON} ${PROJECT_SOURCE_DIR}/tools/bindgen/bindgen.py
          --list ${bindgen_list} --kept ${bindgen_kept} --repo ${PROJECT_SOURCE_DIR} --out ${bindgen_out}
          --depfile ${bindgen_out}/bindings.d
          # Declarations compiled out of optimised builds (NDEBUG) are not bound there.
          $<$<NOT:$<CONFIG:Debug>>:-DNDEBUG>
  DEPENDS ${bindgen_tool} ${bindgen_list} ${bindgen_kept} ${bindgen_headers}
  DEPFILE ${bindgen_out}/bindings.d
  COMMENT "Generating the script bindings"
  COMMAND_EXPAND_LISTS
  VERBATIM)

add_library(script_bindings STATIC ${bindgen_sources})
target_include_directories(script_bindings PUBLIC ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(script_bindings PUBLIC services park presentation startup platform_script)
# The binding runtime (startup/bindings) builds on the script runtime.
target_link_libraries(startup PUBLIC platform_script)
