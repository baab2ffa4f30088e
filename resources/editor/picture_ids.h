// The numbers of the editor's icons, cursors and bitmaps. scripts/draw-pictures makes the files from resources/art/.
#pragma once

// The shell shows the icon with the lowest number for the program and its documents.
#define IDI_QUILLVANE 100
#define IDI_CONSTRUCTOR 101
#define IDI_DESTRUCTOR 102
#define IDI_DOCUMENT 103
#define IDI_FUNCTION 104  // member functions and macros
#define IDI_OBJECT_DOCUMENT 105
#define IDI_TEXT_PAGE 106
#define IDI_FAVORITE 108

#define IDC_PAGE_TAG_CURSOR 200
#define IDC_DRAG_CURSOR 201
#define IDC_SPLITTER_CURSOR 202

#define IDB_INTRO 1
#define IDB_TOOL_BAR 2
#define IDB_TOOL_BAR_DISABLED 3

// The tree's pictures, all of one size. A picture is black, and its mask white, where the background shows through.
#define IDB_TREE_CONSTRUCTOR 4
#define IDB_TREE_CONSTRUCTOR_MASK 5
#define IDB_TREE_LINKED_PAGE 6
#define IDB_TREE_LINKED_PAGE_MASK 7
#define IDB_TREE_DESTRUCTOR 8
#define IDB_TREE_DESTRUCTOR_MASK 9
#define IDB_TREE_ROOT 10
#define IDB_TREE_ROOT_MASK 11
#define IDB_TREE_FUNCTION 12
#define IDB_TREE_FUNCTION_MASK 13
#define IDB_TREE_OBJECT 14
#define IDB_TREE_OBJECT_MASK 15
#define IDB_TREE_CALLING_MACRO 16
#define IDB_TREE_CALLING_MACRO_MASK 17
#define IDB_TREE_PAGE 18
#define IDB_TREE_PAGE_DISABLED 19
#define IDB_TREE_PAGE_MASK 20
#define IDB_TREE_MACRO 21
#define IDB_TREE_MACRO_MASK 22
#define IDB_TREE_MACRO_DISABLED 23
