# Writes the page with its style and script inside it. With the wasm inside
# the script too, the page is one file that plays when opened from disk.
#   cmake -DPAGE= -DSTYLE= -DSCRIPT= -DOUTPUT= -DPRELOAD=ON|OFF -P Inline.cmake
# PRELOAD keeps the page's early request for zomper.wasm.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
# Inside <script> the text may not close the element.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "<link rel=\"stylesheet\" href=\"zomper.css\">" "<style>\n${style}</style>"
       page "${page}")
if(NOT PRELOAD)
  string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n?" "" page "${page}")
endif()
string(FIND "${page}" "<script src=\"zomper.js\"></script>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no <script src=\"zomper.js\">")
endif()
string(SUBSTRING "${page}" 0 ${at} head)
math(EXPR rest "${at} + 33")
string(SUBSTRING "${page}" ${rest} -1 tail)
file(WRITE ${OUTPUT} "${head}<script>\n${script}</script>${tail}")
