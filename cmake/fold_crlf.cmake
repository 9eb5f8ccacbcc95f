# demos_fold_crlf(<file> <text-var> <problem-var>): reads <file>, the output of a Windows program
# in text mode, into <text-var> with every CR LF turned into LF. Sets <problem-var> to a message
# if any line break in the file was not CR LF (a lone LF or CR), and to "" otherwise. Bytes are
# checked in hex, because file(READ) itself already drops the CR of a CR LF.
function(demos_fold_crlf file text_var problem_var)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1," bytes "${hex}")
  string(REPLACE "0d,0a," "" without_crlf "${bytes}")
  set(problem "")
  if(without_crlf MATCHES "(^|,)(0a|0d),")
    set(problem "a line break is not CR LF")
  endif()
  file(READ "${file}" text)
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${problem_var} "${problem}" PARENT_SCOPE)
endfunction()
