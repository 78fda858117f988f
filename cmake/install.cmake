# The game finds its assets from where it lies, so the folders are fixed and the prefix is free.
install(TARGETS vantor RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/vantor)
install(FILES packaging/vantor.desktop DESTINATION share/applications)
install(FILES assets/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vantor.svg)
