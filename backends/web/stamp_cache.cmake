# Writes the offline list into the page's service worker: every file of the site with the digest
# of its contents, so a new build fetches again only the files that changed.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(list "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} d)
  string(APPEND list "  '${f}': '${d}',\n")
endforeach()
file(READ ${SITE}/sw.js sw)
string(REPLACE "  // @FILES@\n" "${list}" sw "${sw}")
file(WRITE ${SITE}/sw.js "${sw}")
