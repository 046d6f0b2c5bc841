@echo off
rem Velmora at logon: each computer leaves its report in the folder of the
rem month, \\server\reports\2026-12\PC7_inv.txt, so that the share keeps a
rem history. Set the two folders below (no blanks in them), then call this
rem file from the logon script:  call \\server\velmora\logon.bat
set VELMORA=\\server\velmora
set REPORTS=\\server\reports
rem Windows 95, 98 and ME have no date to read here: write the month into
rem the next line each month (for example 2026-12), or leave it empty for
rem one report per computer in the reports folder itself.
set MONTH9X=

if not "%OS%"=="Windows_NT" goto windows9x
setlocal
set MONTH=
set STAMP=
rem WMIC tells the date in one form whatever the date format: 20261231...
for /f "skip=1 tokens=1" %%t in ('wmic os get LocalDateTime 2^>nul') do if not defined STAMP set STAMP=%%t
if defined STAMP call :monthOfStamp
if not defined MONTH call :monthOfDate
if not defined MONTH goto flat
md "%REPORTS%\%MONTH%" 2>nul
"%VELMORA%\velmora.exe" "%REPORTS%\%MONTH%\inv.txt"
goto :eof
:flat
"%VELMORA%\velmora.exe" "%REPORTS%\inv.txt"
goto :eof

rem Its first six characters are the year and the month, when they are digits.
:monthOfStamp
set REST=x%STAMP:~0,6%
for %%n in (0 1 2 3 4 5 6 7 8 9) do call set REST=%%REST:%%n=%%
if "%REST%"=="x" set MONTH=%STAMP:~0,4%-%STAMP:~4,2%
goto :eof

rem Without WMIC (Windows 2000, XP Home, 11 from 24H2 on) the month comes
rem from the date as set in the regional settings: 31.12.2026, Thu
rem 12/31/2026, 2026-12-31 ... Its numbers are taken in order, a day's name
rem left out; one over 31 first is the year, else the year is last
rem and the order of the others is the settings' own (iDate: 0
rem month/day/year, 1 day/month/year, 2 year/month/day).
:monthOfDate
set FIELDS=%DATE:/= %
set FIELDS=%FIELDS:.= %
set FIELDS=%FIELDS:-= %
set COUNT=0
call :numbers %FIELDS%
if not "%COUNT%"=="3" goto :eof
set ORDER=
for /f "tokens=3" %%v in ('reg query "HKCU\Control Panel\International" /v iDate 2^>nul') do set ORDER=%%v
if %N1% GTR 31 set ORDER=2
if "%ORDER%"=="" call :guessOrder
if "%ORDER%"=="0" (set YEAR=%N3%& set MM=%N1%)
if "%ORDER%"=="1" (set YEAR=%N3%& set MM=%N2%)
if "%ORDER%"=="2" (set YEAR=%N1%& set MM=%N2%)
if not defined YEAR goto :eof
if %YEAR% LSS 100 set YEAR=20%YEAR%
set MM=0%MM%
set MONTH=%YEAR%-%MM:~-2%
goto :eof

:numbers
if "%~1"=="" goto :eof
set REST=x%~1
for %%n in (0 1 2 3 4 5 6 7 8 9) do call set REST=%%REST:%%n=%%
if not "%REST%"=="x" goto nextNumber
set /a COUNT=COUNT+1
set N%COUNT%=%~1
:nextNumber
shift
goto numbers

rem A day over 12 tells the order; else a date with "/" is month first.
:guessOrder
set ORDER=1
if %N2% GTR 12 set ORDER=0
if %N1% GTR 12 goto :eof
if not "%DATE:/=%"=="%DATE%" if %N2% LEQ 12 set ORDER=0
goto :eof

:windows9x
if "%MONTH9X%"=="" goto flat9x
if not exist %REPORTS%\%MONTH9X%\NUL md %REPORTS%\%MONTH9X%
%VELMORA%\velmora.exe %REPORTS%\%MONTH9X%\inv.txt
goto end9x
:flat9x
%VELMORA%\velmora.exe %REPORTS%\inv.txt
:end9x
