# One document's unit: <out_dir>/unit<index>.cpp, taken by the engine for resource path <path>.
# Appends the path and the unit to the caller's resource_paths and outputs.
macro(_zq_qml_unit out_dir path source)
  set(_unit ${out_dir}/unit${index}.cpp)
  math(EXPR index "${index} + 1")
  add_custom_command(OUTPUT ${_unit}
    COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path "${path}" -o ${_unit} ${source}
    DEPENDS Qt6::qmlcachegen ${source} ${ARGN}
    VERBATIM)
  list(APPEND resource_paths "${path}")
  list(APPEND outputs ${_unit})
endmacro()

# The lookup table of the units (qmlcachegen writes it when the output's name ends in
# "qmlcache_loader.cpp"), appended to outputs; every output marked as generated.
macro(_zq_qml_loader out_dir name)
  if(NOT outputs)
    message(FATAL_ERROR "${CMAKE_CURRENT_FUNCTION}: ${name} lists no QML document")
  endif()
  set(_list_file ${out_dir}/documents.rsp)
  string(REPLACE ";" "\n" _list_text "${resource_paths}")
  file(CONFIGURE OUTPUT ${_list_file} CONTENT "${_list_text}\n")
  set(_loader ${out_dir}/${name}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${_loader}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${_loader} @${_list_file}
    DEPENDS Qt6::qmlcachegen ${_list_file}
    VERBATIM)
  list(APPEND outputs ${_loader})
  set_source_files_properties(${outputs} PROPERTIES
    GENERATED ON SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endmacro()

# QML documents of a resource file compiled when the tree is built (qmlcachegen, byte code only:
# the same units the engine would compile at run time), so that no start compiles them, not even
# one on an empty cache folder.
#   zq_compile_qml(target file.qrc)
# The engine takes a document's unit by its resource path once the program has called
# Q_INIT_RESOURCE(qmlcache_<name>), <name> being the resource file's name without ".qrc";
# without that call the documents are compiled at run time as before.
function(zq_compile_qml target qrc)
  get_filename_component(qrc ${qrc} ABSOLUTE)
  get_filename_component(name ${qrc} NAME_WE)
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache_${name})
  file(MAKE_DIRECTORY ${out_dir})
  file(STRINGS ${qrc} lines)
  set(prefix "/")
  set(resource_paths)
  set(outputs)
  set(index 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "<qresource[^>]*prefix=\"([^\"]*)\"")
      set(prefix "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<qresource")
      set(prefix "/")
    endif()
    if(NOT line MATCHES "<file( +alias=\"([^\"]*)\")?[^>]*>([^<]*\\.qml)</file>")
      continue()
    endif()
    set(source "${CMAKE_MATCH_3}")
    set(alias "${CMAKE_MATCH_2}")
    if(alias STREQUAL "")
      set(alias "${source}")
    endif()
    set(path "/${prefix}/${alias}")
    string(REGEX REPLACE "/+" "/" path "${path}")
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${qrc_dir})
    _zq_qml_unit(${out_dir} "${path}" ${source} ${qrc})
  endforeach()
  _zq_qml_loader(${out_dir} ${name})
  target_sources(${target} PRIVATE ${outputs})
endfunction()

# qt_add_resources(target name PREFIX ... BASE ... FILES ...) whose QML documents are compiled
# when the tree is built, as zq_compile_qml does. The units and their lookup table go into the
# resource's own objects, so that every program linking the target has them without an init
# call, as it has the resource. Documents named after RUNTIME (file names) are left to the engine.
function(zq_add_qml_resources target name)
  cmake_parse_arguments(arg "" "PREFIX;BASE" "FILES;RUNTIME" ${ARGN})
  qt_add_resources(${target} ${name} PREFIX "${arg_PREFIX}" BASE "${arg_BASE}" FILES ${arg_FILES}
    OUTPUT_TARGETS resource_targets)
  if(NOT resource_targets)
    message(FATAL_ERROR "zq_add_qml_resources: ${name} has no objects of its own")
  endif()
  list(GET resource_targets 0 objects)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache_${name})
  file(MAKE_DIRECTORY ${out_dir})
  set(resource_paths)
  set(outputs)
  set(index 0)
  foreach(source IN LISTS arg_FILES)
    get_filename_component(file_name ${source} NAME)
    if(NOT source MATCHES "\\.qml$" OR file_name IN_LIST arg_RUNTIME)
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${arg_BASE} ${source})
    set(path "/${arg_PREFIX}/${relative}")
    string(REGEX REPLACE "/+" "/" path "${path}")
    _zq_qml_unit(${out_dir} "${path}" ${source})
  endforeach()
  _zq_qml_loader(${out_dir} ${name})
  target_sources(${objects} PRIVATE ${outputs})
  target_link_libraries(${objects} PRIVATE Qt6::Qml)
endfunction()
