// The dialog that names a new favorite.
#pragma once

#define IDD_ADD_FAVORITE 325

#define IDC_FAVORITE_NAME 100
#define IDC_FAVORITE_CREATE_IN 101
