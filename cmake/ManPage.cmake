# Writes the section-6 man page from the options `tovrin --help` lists, so the two never differ.
# Run as: cmake -DTOVRIN=<executable> -DOUT=<file> -DVERSION=<version> -P ManPage.cmake
execute_process(COMMAND ${TOVRIN} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tovrin --help failed: ${rc}")
endif()

# roff takes '-' and '\' as its own; a line starting with '.' or ''' as a request.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(options "")
# A ';' in the text would split CMake's list of lines: it travels as a stand-in.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (--[a-z-]+( [A-Za-z]+)?) +(.*)$")
    roff("${CMAKE_MATCH_1}" name)
    roff("${CMAKE_MATCH_3}" text)
    string(APPEND options ".TP\n.B ${name}\n${text}\n")
  elseif(line MATCHES "^ +(.+)$")
    roff("${CMAKE_MATCH_1}" text)
    string(APPEND options "${text}\n")
  endif()
endforeach()
string(REPLACE "<semicolon>" ";" options "${options}")

file(WRITE ${OUT} ".TH TOVRIN 6 \"\" \"tovrin ${VERSION}\" \"Games\"
.SH NAME
tovrin \\- a three\\-lane endless runner in 3D
.SH SYNOPSIS
.B tovrin
[\\fIoptions\\fR]
.SH DESCRIPTION
Run down three lanes, jump, slide and collect Kolo. The game opens a window when there is a
display and runs headless when there is none.
.SH OPTIONS
${options}.SH KEYS
.TP
.B Left, Right
change lane
.TP
.B Space, Up
jump
.TP
.B A, D, W, Down or S
swipe left, right, up or down (Down and S slide, or dive in the air)
.TP
.B Escape
back
.TP
.B F11, Alt+Enter
toggle fullscreen
.SH ENVIRONMENT
.TP
.B TOVRIN_DATA_DIR
where the game's own files are (default: ../share/tovrin beside the executable)
.TP
.B XDG_DATA_HOME
stored settings go to \\fI$XDG_DATA_HOME/tovrin\\fR when it is an absolute path, else to
\\fI~/.local/share/tovrin\\fR
.SH EXIT STATUS
0 on success, 1 when the game's data is missing or progress was not kept, 2 for a usage
error, 3 when another tovrin uses the same data folder.
")
