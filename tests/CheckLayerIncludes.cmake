# Fails when a quoted include points up or sideways across the layers:
#   engine/   includes engine/ only
#   platform/ engine/ and platform/
#   game/     engine/, platform/ and game/
#   scenes/   engine/, platform/, game/ and scenes/
#   frontend/ engine/ and frontend/
#   app/      anything
# Run as: cmake -DROOT=<source dir> -P CheckLayerIncludes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "set ROOT to the source folder")
endif()

set(allowed_engine engine)
set(allowed_platform engine platform)
set(allowed_game engine platform game)
set(allowed_scenes engine platform game scenes)
set(allowed_frontend engine frontend)

set(faults 0)
set(checked 0)
foreach(layer engine platform game scenes frontend)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" target "${line}")
      # A path without a folder names a file beside the includer: its own layer.
      if(target MATCHES "/")
        string(REGEX REPLACE "/.*" "" top "${target}")
      else()
        set(top "${layer}")
      endif()
      list(FIND allowed_${layer} "${top}" found)
      if(found EQUAL -1)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        message(SEND_ERROR "${shown}: #include \"${target}\" reaches ${top}/, which ${layer}/ may not include")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layer rule")
endif()
message(STATUS "${checked} files keep the layer rule")
