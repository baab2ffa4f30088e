// The About box.
#pragma once

#define IDD_ABOUT 300

#define IDC_ABOUT_VERSION 101
#define IDC_ABOUT_INTRODUCTION 102
