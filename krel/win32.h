// The only file that includes the Windows headers. It removes their macros that collide with our own method names; code
// calls the ANSI functions by their full names, such as `SendMessageA`.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <ddeml.h>
#include <lzexpand.h>
#include <ole2.h>
#include <shellapi.h>

#undef AppendMenu
#undef ChooseColor
#undef ChooseFont
#undef CopyFile
#undef CreateDialog
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef CreateWindow
#undef DeleteFile
#undef DrawText
#undef ExtTextOut
#undef FindText
#undef FindWindow
#undef FindFirstFile
#undef FindNextFile
#undef GetClassName
#undef GetCommandLine
#undef GetCurrentDirectory
#undef GetCurrentTime
#undef GetDlgItemText
#undef GetFileTitle
#undef GetFullPathName
#undef GetMessage
#undef GetNextWindow
#undef GetObject
#undef GetShortPathName
#undef GetSystemDirectory
#undef GetTextMetrics
#undef GetUserName
#undef GetWindowsDirectory
#undef GetWindowText
#undef InsertMenu
#undef LoadAccelerators
#undef LoadBitmap
#undef LoadCursor
#undef LoadIcon
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef ModifyMenu
#undef MoveFile
#undef PostMessage
#undef RegisterClass
#undef RemoveDirectory
#undef ReplaceFile
#undef ReplaceText
#undef SendDlgItemMessage
#undef SendMessage
#undef SetCurrentDirectory
#undef SetDlgItemText
#undef SetWindowText
#undef StartDoc
#undef TextOut
