# SPDX-License-Identifier: MIT
# daylist_zsh_folder(VAR CONFIGURED DATADIR PREFIX): the zsh completion's
# folder, relative to PREFIX or absolute. CONFIGURED
# (DAYLIST_ZSH_COMPLETION_DIR) wins; else share/zsh/site-functions, which
# zsh reads, but under /usr on Debian, where that folder is the admin's and
# packages use vendor-completions (the zsh of Fedora, openSUSE and Arch
# reads only site-functions: their recipes name it).
function(daylist_zsh_folder var configured datadir prefix)
  set(folder "${configured}")
  if(folder STREQUAL "")
    set(folder ${datadir}/zsh/site-functions)
    string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
    if(prefix STREQUAL "/usr")
      set(folder ${datadir}/zsh/vendor-completions)
    endif()
  endif()
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()
