#pragma once

class QMenuBar;

// Shows on the menu bar which item the keyboard stands on. After Alt the
// arrows move from item to item, but the toolkit's styles highlight an item
// only while its menu is open, and the frame's items open no menu: each is a
// command. The bar paints its current item highlighted as an open one.
void showKeyboardItemOn(QMenuBar *menuBar);
