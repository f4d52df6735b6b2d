# Writes the page's service worker from its template: @FILES@ the files it
# keeps (a JavaScript array of the names in FILES, relative to SITE) and
# @VERSION@ a hash of their contents.
#   cmake -DSITE=DIR -DFILES=a;b;... -DTEMPLATE=IN -DOUTPUT=OUT -P write_service_worker.cmake
set(hashes "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND names "  '${file}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "[\n  './',\n${names}]")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
