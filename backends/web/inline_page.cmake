# Puts the page's own script (minified) into index.html: the page starts its fetches and makes its
# WebGL context without a round trip for a script file first. The page's text goes without its
# comments and indentation.
file(READ ${SITE}/page.js script)
if(script MATCHES "</script")
  message(FATAL_ERROR "page.js holds \"</script\" and cannot go inside index.html")
endif()
file(READ ${SITE}/index.html html)
# The source's comments and indentation are for its readers (0.2 KB gzip of the first visit).
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" html "${html}")
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" html "${html}")
string(REGEX REPLACE "\n[ \t\n]+" "\n" html "${html}")
set(tag "<script src=\"page.js\"></script>")
string(FIND "${html}" "${tag}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html has no ${tag} to replace")
endif()
string(REPLACE "${tag}" "<script>${script}</script>" html "${html}")
file(WRITE ${SITE}/index.html "${html}")
file(REMOVE ${SITE}/page.js)
