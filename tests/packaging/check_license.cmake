# The four places that state the licence agree on GPL version 3 or later:
# LICENSE, the metainfo, the package's copyright file and the About box's
# credit line. Run with -DSOURCE_DIR=<the project's sources>.
function(expect file pattern what)
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${file}: ${what} not found (${pattern})")
  endif()
endfunction()

expect(LICENSE "^[ ]*GNU GENERAL PUBLIC LICENSE\n[ ]*Version 3, 29 June 2007" "the GPL version 3 text")
expect(packaging/io.github.dorvantel.dorvantel.metainfo.xml
       "<project_license>GPL-3.0-or-later</project_license>" "the SPDX name GPL-3.0-or-later")
expect(packaging/copyright "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n" "GPL-3+ for every file")
expect(packaging/copyright "either version 3 of the License, or\n \\(at your option\\) any later version"
       "the 'or later' grant")
expect(packaging/copyright "/usr/share/common-licenses/GPL-3" "the pointer to Debian's copy of the licence")
expect(ui/about/unit2.ui "name=\"Label6\">.*<string>[^<]*GNU GPL 3\\+[^<]*</string>" "the credit line's GNU GPL 3+")
