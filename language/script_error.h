// What went wrong in a script, or in loading an object file.
#pragma once

#include <optional>

#include "krel/core/string.h"

// The numbers select the texts that the user reads.
enum class ErrorCode {
  None = 0,
  Syntax = 1,  // also a literal, an argument list or a nesting beyond its limit
  UndefinedSymbol = 2,
  NotImplemented = 3,
  InvalidOperator = 4,  // also a "+" whose text would be too long
  UndefinedObject = 5,
  TypeMismatch = 8,
  Recursion = 10,  // also calls nested so deeply that the value stack is full
  Internal = 11,
  NoConstructor = 12,
  CannotWriteBack = 13,
  CannotOpenFile = 15,
  BaseNotLoaded = 16,
  CannotLoadObject = 17,
  NewerVersion = 18,
};

// Running a script, whose error box shows the text numbered by the code, or loading an object file, which
// CLanguage::ReportLoadError tells of with texts of its own.
enum class ErrorSource { Script, Loading };

// Nothing for None, and for a number that names no code. The switch names every code, so that the compiler asks for the
// source of a new one.
constexpr std::optional<ErrorSource> SourceOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::None:
      return std::nullopt;
    case ErrorCode::Syntax:
    case ErrorCode::UndefinedSymbol:
    case ErrorCode::NotImplemented:
    case ErrorCode::InvalidOperator:
    case ErrorCode::TypeMismatch:
    case ErrorCode::Recursion:
    case ErrorCode::Internal:
    case ErrorCode::NoConstructor:
    case ErrorCode::CannotWriteBack:
      return ErrorSource::Script;
    case ErrorCode::UndefinedObject:
    case ErrorCode::CannotOpenFile:
    case ErrorCode::BaseNotLoaded:
    case ErrorCode::CannotLoadObject:
    case ErrorCode::NewerVersion:
      return ErrorSource::Loading;
  }
  return std::nullopt;
}

// Holds names, not pointers: it may be shown after its object is gone.
struct ScriptError {
  ErrorCode code = ErrorCode::None;
  CString name = {};  // the missing method or object, the missing base object, or the method that calls itself
  int version = 0;    // of an object file that is too new, in hundredths

  // The innermost method that failed.
  CString file = {};
  CString object = {};
  CString method = {};
  int line = 0;       // counted from 1
  int position = -1;  // of a parse error, in the object's text
};
