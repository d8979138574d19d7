# Turns the plain // comments of our headers into Doxygen's: the block under `#pragma once` documents
# the file, a comment line above a declaration documents it, and a comment after a member or an
# enumerator on its line documents that.  Section rules (// ---- Name ----) stay plain comments.
/^#pragma once$/{
  n
  s#^// #/// \\file\n/// #
}
/^[[:space:]]*\/\/ ---/b
s#^\([[:space:]]*\)//\( \|$\)#\1///\2#
s#\([;,]\)\([[:space:]]\+\)// #\1\2///< #
