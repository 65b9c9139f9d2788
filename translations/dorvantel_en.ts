<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Arguments</name>
    <message>
        <source>Аргументы</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Расчёт выпрямителя с мостом и сглаживающим конденсатором: те же расчёты, что в окне
программы, для заданных выходного напряжения, тока нагрузки и амплитуды пульсаций.</source>
        <translation>Calculates a bridge rectifier with a smoothing capacitor: the same calculation as the
program&apos;s window, for a given output voltage, load current and ripple amplitude.</translation>
    </message>
    <message>
        <source>Каждый из трёх аргументов можно задать диапазоном FROM:TO (FROM не больше TO, оба —
допустимые значения); значения берутся с шагом аргумента. Ведущие нули допустимы
в любом числе (&quot;0100&quot; — то же, что &quot;100&quot;).

Вывод:
  без --json   отчёт. В файл (-o), в канал или в файл через перенаправление — текст
               в кодировке Windows-1251 с переводами строк CR LF, байт в байт такой,
               каким его сохраняет окно программы; на терминал — тот же текст в UTF-8
               с переводами строк LF. --encoding выбирает кодировку явно;
  --json       все поля главного окна одним объектом JSON (UTF-8): ключи — имена полей
               в порядке окна, значения — тексты, как их показывает окно; &quot;diodsel&quot; —
               объект {&quot;items&quot;: [...], &quot;text&quot;: &quot;...&quot;}; последним — объект &quot;values&quot;
               (см. ниже);
  диапазоны    таблица CSV (RFC 4180, UTF-8, строки через CR LF): заголовок из имён полей
               Edit1 ... Cond, затем diodsel (показанный тип) и diodsel_count (число
               подходящих типов), с --values — ещё столбцы с именами ключей &quot;values&quot;;
               по строке на каждое сочетание: VOLTS меняется медленнее всех, MILLIVOLTS —
               быстрее всех. С --json — массив JSON из таких объектов в том же порядке.
               Строки выводятся по мере расчёта; если стандартный поток ошибок —
               терминал, на нём виден ход расчёта. --pick с диапазонами не задаётся.

Объект &quot;values&quot; (и столбцы --values): результаты числами JSON — десятичная точка,
без единиц и слов; целые — без дробной части. null (в CSV — пустое поле) там, где
окно показывает &quot;?&quot; или &quot;Нет вариантов&quot;. Единица — в конце имени ключа
(V — В, A — А, mA — мА, mV — мВ, W — Вт, uF — мкФ, cm2 — кв. см):
</source>
        <translation>Each of the three arguments may be given as a range FROM:TO (FROM not above TO, both
allowed values); the values are taken at the argument&apos;s step. Leading zeros are allowed
in any number (&quot;0100&quot; is the same as &quot;100&quot;).

Output:
  no --json    the report. Into a file (-o), a pipe or a redirected file: UTF-8 text
               with CR LF line breaks, laid out as the window saves it (the Russian
               report is Windows-1251, byte for byte the window&apos;s file); on a terminal
               the same text with LF line breaks. --encoding chooses explicitly;
  --json       every field of the main window as one JSON object (UTF-8): the keys are
               the field names in the window&apos;s order, the values the texts the window
               shows; &quot;diodsel&quot; is an object {&quot;items&quot;: [...], &quot;text&quot;: &quot;...&quot;}; last
               comes the object &quot;values&quot; (see below);
  ranges       a CSV table (RFC 4180, UTF-8, CR LF line breaks): a header of the field
               names Edit1 ... Cond, then diodsel (the type shown) and diodsel_count (the
               number of fitting types), with --values also columns named as the keys of
               &quot;values&quot;; one row per combination: VOLTS changes slowest, MILLIVOLTS
               fastest. With --json, a JSON array of such objects in the same order.
               Rows are written as they are computed; when standard error is a
               terminal, it shows the progress. --pick is not taken with ranges.

The object &quot;values&quot; (and the --values columns): the results as JSON numbers, with a
decimal point, no units or words; whole numbers without a fraction. null (in CSV an
empty field) where the window shows &quot;?&quot; or &quot;No options&quot;. The unit ends the key&apos;s name
(V volts, A amperes, mA milliamperes, mV millivolts, W watts, uF microfarads,
cm2 square centimetres):
</translation>
    </message>
    <message>
        <source>: этот параметр задаётся без значения</source>
        <translation>: this option takes no value</translation>
    </message>
    <message>
        <source>: не задано значение параметра</source>
        <translation>: the option&apos;s value is missing</translation>
    </message>
    <message>
        <source>командная строка не разобрана (</source>
        <translation>the command line could not be read (</translation>
    </message>
    <message>
        <source> [ПАРАМЕТРЫ] VOLTS MILLIAMPS MILLIVOLTS
  </source>
        <translation> [OPTIONS] VOLTS MILLIAMPS MILLIVOLTS
  </translation>
    </message>
    <message>
        <source>частота сети, Гц (по умолчанию 50)</source>
        <translation>mains frequency, Hz (default 50)</translation>
    </message>
    <message>
        <source>частота сети</source>
        <translation>the mains frequency</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>сопротивление обмотки, Ом (вместо оценки по мощности)</source>
        <translation>winding resistance, Ω (instead of the estimate from the power)</translation>
    </message>
    <message>
        <source>сопротивление обмотки</source>
        <translation>the winding resistance</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>номинальное (при полной нагрузке) напряжение вторичной обмотки, В (вместо Uent)</source>
        <translation>rated (full-load) secondary voltage, V (instead of Uent)</translation>
    </message>
    <message>
        <source>номинальное напряжение вторичной обмотки</source>
        <translation>the rated secondary voltage</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки без нагрузки, В (вместо оценки по мощности)</source>
        <translation>no-load secondary voltage, V (instead of the estimate from the power)</translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки без нагрузки</source>
        <translation>the no-load secondary voltage</translation>
    </message>
    <message>
        <source>ESR конденсатора, Ом (вместо оценки по ёмкости)</source>
        <translation>capacitor ESR, Ω (instead of the estimate from the capacitance)</translation>
    </message>
    <message>
        <source>ESR конденсатора</source>
        <translation>the capacitor&apos;s ESR</translation>
    </message>
    <message>
        <source>ёмкость, мкФ (вместо выбранной в расчёте)</source>
        <translation>capacitance, µF (instead of the one the calculation chose)</translation>
    </message>
    <message>
        <source>ёмкость</source>
        <translation>the capacitance</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>коэффициент неидеальности диода (вместо 1,8)</source>
        <translation>diode emission coefficient (instead of 1.8)</translation>
    </message>
    <message>
        <source>коэффициент неидеальности диода</source>
        <translation>the diode emission coefficient</translation>
    </message>
    <message>
        <source>последовательное сопротивление диода</source>
        <translation>the diode series resistance</translation>
    </message>
    <message>
        <source>с --filter crc: резистор фильтра, Ом (вместо 5 % сопротивления нагрузки)</source>
        <translation>with --filter crc: filter resistor, Ω (instead of 5 % of the load resistance)</translation>
    </message>
    <message>
        <source>сопротивление резистора фильтра</source>
        <translation>the filter resistor</translation>
    </message>
    <message>
        <source>с --filter crc или clc: второй конденсатор, мкФ (вместо равного первому)</source>
        <translation>with --filter crc or clc: second capacitor, µF (instead of one equal to the first)</translation>
    </message>
    <message>
        <source>ёмкость второго конденсатора</source>
        <translation>the second capacitance</translation>
    </message>
    <message>
        <source>с --filter lc или clc: дроссель, мГн (вместо двойной критической индуктивности
для lc, делящего пульсации в 10 раз для clc; вверх по ряду E6)</source>
        <translation>with --filter lc or clc: choke, mH (instead of twice the critical inductance
for lc, one dividing the ripple by 10 for clc; up the E6 series)</translation>
    </message>
    <message>
        <source>индуктивность дросселя</source>
        <translation>the choke inductance</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>с --filter lc или clc: обмотка дросселя, Ом (вместо 3 % сопротивления нагрузки)</source>
        <translation>with --filter lc or clc: choke winding, Ω (instead of 3 % of the load resistance)</translation>
    </message>
    <message>
        <source>сопротивление дросселя</source>
        <translation>the choke resistance</translation>
    </message>
    <message>
        <source>Использование</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>ПАРАМЕТРЫ</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>показать эту справку и завершиться</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>показать версию программы и завершиться</source>
        <translation>show the program&apos;s version and exit</translation>
    </message>
    <message>
        <source>каталог диодов FILE (по умолчанию </source>
        <translation>diode catalog FILE (default </translation>
    </message>
    <message>
        <source> из текущей папки,
а если его там нет — из папки данных программы)</source>
        <translation> from the current folder,
or else from the program&apos;s data folder)</translation>
    </message>
    <message>
        <source>десятичный разделитель SEP, &quot;.&quot; или &quot;,&quot; (по умолчанию —
из региональных настроек: LC_ALL, LC_NUMERIC, LANG)</source>
        <translation>decimal separator SEP, &quot;.&quot; or &quot;,&quot; (default: from the
regional settings: LC_ALL, LC_NUMERIC, LANG)</translation>
    </message>
    <message>
        <source>записать результат в FILE вместо стандартного вывода;
файл заменяется целиком или не меняется вовсе, устройство
или канал получает данные напрямую (читателя канала
программа ждёт); /dev/stdout, /dev/fd/N — в открытый
дескриптор как есть (&gt;&gt; дописывает); &quot;-&quot; — стандартный вывод</source>
        <translation>write the result to FILE instead of standard output;
the file is replaced whole or not at all, a device
or pipe gets the data directly (the program waits for
the pipe&apos;s reader); /dev/stdout, /dev/fd/N go to the open
descriptor as it is (&gt;&gt; appends); &quot;-&quot; is standard output</translation>
    </message>
    <message>
        <source>все поля главного окна объектом JSON вместо отчёта</source>
        <translation>every field of the main window as a JSON object instead of the report</translation>
    </message>
    <message>
        <source>выбрать N-й (с 1) тип диода в списке подходящих, как это
сделал бы пользователь, и вывести результат после выбора</source>
        <translation>choose the N-th (from 1) diode type of the fitting ones, as a
user would, and print the result after the choice</translation>
    </message>
    <message>
        <source>только загрузить и проверить каталог и вывести сообщения,
которые показало бы окно; аргументы не нужны</source>
        <translation>only load and check the catalog and print the messages
the window would show; no arguments needed</translation>
    </message>
    <message>
        <source>кодировка отчёта ENC: cp1251 (байты файла окна, строки через
CR LF) или utf-8 (строки через LF); по умолчанию utf-8, если
стандартный вывод — терминал, иначе cp1251</source>
        <translation>report encoding ENC: cp1251 (the Russian window&apos;s file bytes, CR LF
line breaks) or utf-8 (LF line breaks); default utf-8 when standard
output is a terminal, else the window&apos;s file (in English UTF-8, CR LF)</translation>
    </message>
    <message>
        <source>язык сообщений, справки и отчёта LANG: ru или en
(по умолчанию — язык рабочего стола: LANGUAGE, LC_ALL,
LC_MESSAGES, LANG; русский, если перевода на него нет)</source>
        <translation>language of the messages, help and report LANG: ru or en
(default: the desktop&apos;s language: LANGUAGE, LC_ALL,
LC_MESSAGES, LANG; Russian when it has no translation)</translation>
    </message>
    <message>
        <source> (по умолчанию —
число ядер процессора); вывод от N не зависит</source>
        <translation> (default: the
number of processor cores); the output does not depend on N</translation>
    </message>
    <message>
        <source>проверить расчёт моделированием во времени: установившиеся
напряжение, пульсации и токи (с --json — объектом JSON)</source>
        <translation>check the design by a simulation in time: the steady
voltage, ripple and currents (with --json as a JSON object)</translation>
    </message>
    <message>
        <source>с --netlist: схема включения — сеть включается на пике ЭДС,
конденсатор пуст</source>
        <translation>with --netlist: the switch-on deck: the mains is switched on
at the EMF&apos;s peak, the capacitor empty</translation>
    </message>
    <message>
        <source>с --simulate: ток включения, под который подбирается
термистор NTC, А (по умолчанию — ударный ток диода)</source>
        <translation>with --simulate: the switch-on current that the NTC thermistor
is sized for, A (default: the diode&apos;s surge current)</translation>
    </message>
    <message>
        <source>с --simulate: стандартный трансформатор — auto (по умолчанию,
когда есть transformers.csv) выбирает наименьший подходящий,
NAME — тип из таблицы, none — без выбора</source>
        <translation>with --simulate: standard transformer: auto (default, when
transformers.csv is there) chooses the smallest that fits,
NAME a type from the table, none no choice</translation>
    </message>
    <message>
        <source>с --simulate или --netlist: фильтр — c (конденсатор, по умолчанию),
crc (конденсатор, резистор, второй конденсатор),
clc (конденсатор, дроссель, второй конденсатор),
lc (дроссель на входе, затем конденсатор)</source>
        <translation>with --simulate or --netlist: filter: c (capacitor, default),
crc (capacitor, resistor, second capacitor),
clc (capacitor, choke, second capacitor),
lc (choke input, then a capacitor)</translation>
    </message>
    <message>
        <source>выходное напряжение регулируемого стабилизатора, В
(для них обязательно), в пределах его диапазона</source>
        <translation>output voltage of an adjustable regulator, V
(required for them), within its range</translation>
    </message>
    <message>
        <source>,
от </source>
        <translation>,
from </translation>
    </message>
    <message>
        <source> до </source>
        <translation> to </translation>
    </message>
    <message>
        <source> задаётся числом от </source>
        <translation> is a number from </translation>
    </message>
    <message>
        <source>знак &quot;+&quot; не пишется</source>
        <translation>no &quot;+&quot; sign is written</translation>
    </message>
    <message>
        <source>число слишком близко к нулю</source>
        <translation>the number is too close to zero</translation>
    </message>
    <message>
        <source>число слишком велико по модулю</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>это не число</source>
        <translation>this is not a number</translation>
    </message>
    <message>
        <source>меньше наименьшего допустимого </source>
        <translation>below the least allowed </translation>
    </message>
    <message>
        <source>больше наибольшего допустимого </source>
        <translation>above the largest allowed </translation>
    </message>
    <message>
        <source> — фильтр задаётся одним из слов: </source>
        <translation>: the filter is one of the words </translation>
    </message>
    <message>
        <source> — выпрямитель задаётся одним из слов: </source>
        <translation>: the rectifier is one of the words </translation>
    </message>
    <message>
        <source> — задаётся числом процентов от 0 до </source>
        <translation>: a number of per cent from 0 to </translation>
    </message>
    <message>
        <source> — номер типа диода в списке задаётся целым числом от 1</source>
        <translation>: the diode type&apos;s number in the list is a whole number from 1</translation>
    </message>
    <message>
        <source> — число потоков задаётся целым числом от 1 до </source>
        <translation>: the number of threads is a whole number from 1 to </translation>
    </message>
    <message>
        <source> — кодировка отчёта задаётся как cp1251 или utf-8</source>
        <translation>: the report&apos;s encoding is cp1251 or utf-8</translation>
    </message>
    <message>
        <source> — язык задаётся как ru или en</source>
        <translation>: the language is ru or en</translation>
    </message>
    <message>
        <source> — десятичный разделитель задаётся как &quot;.&quot; или &quot;,&quot;</source>
        <translation>: the decimal separator is &quot;.&quot; or &quot;,&quot;</translation>
    </message>
    <message>
        <source>: лишний аргумент; задаются три: VOLTS MILLIAMPS MILLIVOLTS</source>
        <translation>: one argument too many; three are given: VOLTS MILLIAMPS MILLIVOLTS</translation>
    </message>
    <message>
        <source>--regulator: имя стабилизатора не задано; список: </source>
        <translation>--regulator: no regulator name given; the list: </translation>
    </message>
    <message>
        <source>выходное напряжение стабилизатора</source>
        <translation>the regulator&apos;s output voltage</translation>
    </message>
    <message>
        <source>температура воздуха</source>
        <translation>the air temperature</translation>
    </message>
    <message>
        <source> не моделируется после удвоителя напряжения (--topology doubler): вход у удвоителя ёмкостный — его пара конденсаторов (--filter c, crc или clc)</source>
        <translation> is not simulated after the voltage doubler (--topology doubler): the doubler&apos;s input is capacitive, its pair of capacitors (--filter c, crc or clc)</translation>
    </message>
    <message>
        <source>--filter-ohm задаётся только с --filter crc</source>
        <translation>--filter-ohm is given only with --filter crc</translation>
    </message>
    <message>
        <source>--second-capacitance-uf задаётся только с --filter crc или clc</source>
        <translation>--second-capacitance-uf is given only with --filter crc or clc</translation>
    </message>
    <message>
        <source> задаётся только с --filter lc или clc</source>
        <translation> is given only with --filter lc or clc</translation>
    </message>
    <message>
        <source>--switch-on: схема включения выводится только с --netlist</source>
        <translation>--switch-on: the switch-on deck is printed only with --netlist</translation>
    </message>
    <message>
        <source>--surge-limit-A задаётся только с --simulate</source>
        <translation>--surge-limit-A is given only with --simulate</translation>
    </message>
    <message>
        <source>предел первого пика тока при включении</source>
        <translation>the limit of the first current peak at switch-on</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>--transformer задаётся только с --simulate</source>
        <translation>--transformer is given only with --simulate</translation>
    </message>
    <message>
        <source>--transformer: задаётся auto, none или тип из таблицы</source>
        <translation>--transformer: auto, none or a type from the table</translation>
    </message>
    <message>
        <source>--simulate и --netlist: задаётся что-то одно — цифры моделирования или схема для SPICE</source>
        <translation>--simulate and --netlist: only one of them: the simulated figures or the SPICE circuit</translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; --simulate и --netlist с ним не задаются</source>
        <translation>--check-catalog: only checks the catalog; --simulate and --netlist are not given with it</translation>
    </message>
    <message>
        <source>--netlist: схема выводится текстом, без --json</source>
        <translation>--netlist: the circuit is printed as text, without --json</translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; VOLTS MILLIAMPS MILLIVOLTS с ним не задаются</source>
        <translation>--check-catalog: only checks the catalog; VOLTS MILLIAMPS MILLIVOLTS are not given with it</translation>
    </message>
    <message>
        <source>VOLTS MILLIAMPS MILLIVOLTS: не хватает аргументов (нет </source>
        <translation>VOLTS MILLIAMPS MILLIVOLTS: arguments missing (no </translation>
    </message>
    <message>
        <source>); задаются </source>
        <translation>); given are </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>, или только --check-catalog</source>
        <translation>, or only --check-catalog</translation>
    </message>
    <message>
        <source>: моделируется один расчёт, а не диапазон FROM:TO</source>
        <translation>: one design is simulated, not a range FROM:TO</translation>
    </message>
    <message>
        <source> — тип диода выбирается только в одном расчёте, а не в диапазоне FROM:TO</source>
        <translation>: a diode type is chosen only in a single design, not in a range FROM:TO</translation>
    </message>
    <message>
        <source> — кодировка выбирается только для отчёта; JSON, CSV и вывод моделирования всегда в UTF-8</source>
        <translation>: the encoding is chosen only for the report; JSON, CSV and the simulation&apos;s output are always UTF-8</translation>
    </message>
    <message>
        <source>--values: числовые столбцы добавляются к таблице CSV диапазона FROM:TO; отчёт одного расчёта их не содержит (числа одного расчёта — в &quot;values&quot; вывода --json)</source>
        <translation>--values: the numeric columns are added to the CSV table of a range FROM:TO; the report of a single design has none (its numbers are in &quot;values&quot; of the --json output)</translation>
    </message>
    <message>
        <source> — ни один тип диода не подходит, выбрать нечего</source>
        <translation>: no diode type fits, there is nothing to choose</translation>
    </message>
    <message>
        <source> — подходящих типов диодов </source>
        <translation>: fitting diode types: </translation>
    </message>
    <message>
        <source>, номер задаётся от 1 до </source>
        <translation>, the number is from 1 to </translation>
    </message>
    <message>
        <source>последовательное сопротивление диода, Ом (вместо 0,2 Upad / Ipr;
не больше 0,5 Upad / Ipr диода расчёта)</source>
        <translation>diode series resistance, Ω (instead of 0.2 Upad / Ipr;
at most 0.5 Upad / Ipr of the calculation&apos;s diode)</translation>
    </message>
    <message>
        <source>добавить к таблице CSV диапазона (без --json) числовые столбцы —
те же числа, что в объекте &quot;values&quot; JSON (см. ниже)</source>
        <translation>add numeric columns to the CSV table of a range (without --json):
the same numbers as in the JSON object &quot;values&quot; (see below)</translation>
    </message>
    <message>
        <source>считать диапазон FROM:TO в N потоков, от 1 до </source>
        <translation>compute a range FROM:TO on N threads, from 1 to </translation>
    </message>
    <message>
        <source>вывести схему для SPICE (ngspice) вместо отчёта;
числа в ней — с точкой, -s с ним не задаётся</source>
        <translation>print the circuit for SPICE (ngspice) instead of the report;
its numbers have a decimal point, -s is not given with it</translation>
    </message>
    <message>
        <source>с --simulate или --netlist: записать в FILE форму
напряжений и токов за три периода сети (CSV), когда
расчёт удался: при ошибке файл не создаётся и не меняется</source>
        <translation>with --simulate or --netlist: write the waveforms of the
voltages and currents over three mains periods to FILE (CSV) once
the calculation succeeds: on an error no file is created or changed</translation>
    </message>
    <message>
        <source>с --simulate: конденсаторы из таблицы capacitors.csv — auto
(по умолчанию) выбирает наименьшие по объёму, PART — тип из таблицы
(регистр букв не важен, достаточно начала или номера), none — без выбора</source>
        <translation>with --simulate: capacitors from the table capacitors.csv: auto
(default) chooses the smallest by volume, PART a type from the table
(letter case does not matter, its start or number will do), none no choice</translation>
    </message>
    <message>
        <source>: неизвестный параметр; допустимы </source>
        <translation>: unknown option; allowed are </translation>
    </message>
    <message>
        <source>--regulated-V задаётся только вместе с --regulator</source>
        <translation>--regulated-V is given only together with --regulator</translation>
    </message>
    <message>
        <source>--separator: схема для SPICE и её форма (--waveform) пишут числа с точкой; с --netlist разделитель не задаётся</source>
        <translation>--separator: the SPICE circuit and its waveforms (--waveform) write numbers with a point; no separator is given with --netlist</translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; --json, --pick, --output, --encoding, --values и --jobs с ним не задаются</source>
        <translation>--check-catalog: only checks the catalog; --json, --pick, --output, --encoding, --values and --jobs are not given with it</translation>
    </message>
    <message>
        <source>--regulator list: выводит только список стабилизаторов; </source>
        <translation>--regulator list: only prints the list of regulators; </translation>
    </message>
    <message>
        <source> с ним не задаются (допустим только -s/--separator)</source>
        <translation> are not given with it (only -s/--separator is allowed)</translation>
    </message>
    <message>
        <source>--capacitor задаётся только с --simulate</source>
        <translation>--capacitor is given only with --simulate</translation>
    </message>
    <message>
        <source>--capacitor: задаётся auto, none или тип из таблицы</source>
        <translation>--capacitor: auto, none or a type from the table</translation>
    </message>
    <message>
        <source>--capacitors: не задано имя файла</source>
        <translation>--capacitors: no file name given</translation>
    </message>
    <message>
        <source>--values: числовые столбцы добавляются только к таблице CSV; в JSON числа всегда есть — в объекте &quot;values&quot;</source>
        <translation>--values: the numeric columns are added only to the CSV table; JSON always has the numbers, in the object &quot;values&quot;</translation>
    </message>
    <message>
        <source>, а у --simulate свои ключи</source>
        <translation>, and --simulate has keys of its own</translation>
    </message>
    <message>
        <source>--jobs: в несколько потоков считается только диапазон FROM:TO; один расчёт идёт в одном потоке</source>
        <translation>--jobs: only a range FROM:TO is computed on several threads; a single design runs on one thread</translation>
    </message>
    <message>
        <source>
Моделирование (один расчёт, не диапазон):
  --simulate   установившийся режим схемы во времени (UTF-8): цифры моделирования рядом
               с расчётными; с --json — объект с ключами topology (выпрямитель, как
               в --topology), filter (фильтр, как в --filter), critical_inductance_mH
               (с --filter lc: критическая индуктивность, null — её нет), mean_output_V, ripple_pp_V,
               min_output_V, max_output_V, diode_peak_A, diode_mean_A, diode_rms_A,
               diode_reverse_peak_V, conduction_angle_deg, capacitor_ripple_rms_A,
               secondary_rms_A, transformer_VA, needed_capacitance_uF, needed_standard_uF,
               для dual ещё negative_mean_output_V, negative_ripple_pp_V (отрицательное плечо),
               asked_ripple_pp_V (размах: вдвое больше амплитуды MILLIVOLTS), model, warnings,
               switch_on (включение: peak_A, i2t_A2s, time_to_90_ms, diode_surge_A,
               ntc_cold_ohm, ntc_energy_J, peak_with_ntc_A; null — неизвестно),
               transformer (стандартный трансформатор из transformers.csv: name, series,
               construction, VA, connection, secondary_V, secondary_A, regulation_pct,
               regulation_used_pct, regulation_from, source, secondary_rms_A, used_VA,
               load_ratio, capacitor_input_factor, model, figures; null — не подходит
               ни один или выбор выключен), capacitor_part (и second_capacitor_part у crc
               и clc: конденсатор из capacitors.csv: maker, series, part, count,
               capacitance_uF, rated_V, ripple_rating_A, ripple_A, esr_ohm, endurance_h,
               source, ripple_Hz, ambient_C, tan_delta, tan_delta_from, needed, unmet;
               null с --capacitor none);
  --netlist    та же схема для SPICE: узел выхода out (у dual отрицательный — outn),
               земля 0, с .tran и .meas;
               с --switch-on — включение на пике ЭДС при пустом конденсаторе.

Подбор (один расчёт, не диапазон):
  --propose    схема, выполняющая все требования во всех крайних случаях (UTF-8):
               выпрямитель, фильтр, трансформатор из таблицы или под заказ, тип диода
               из каталога, конденсаторы из таблицы и их число; из прошедших — с
               наименьшими потерями при номинальной сети, затем с наименьшим объёмом
               конденсаторов, и до двух вариантов на других выпрямителях или фильтрах.
               С --json — объект с ключами proposal (requirements, topology, filter,
               model, capacitor_part, diode_type, transformer, choke, regulator,
               corners, switch_on, loss_W, binding, alternatives; null — ни один
               вариант не проходит), no_proposal (requirement, nearest_miss), candidates
               (topology, filter, passed, failed) и notes.

Имена в значениях параметров — auto и none, типы трансформаторов и стабилизаторов,
выпрямители, фильтры, кодировки, list — задаются в любом регистре латинских букв
(--topology BRIDGE — то же, что bridge). &quot;-0&quot; — то же, что 0.

--check-catalog: сообщения о каждой ошибке каталога — в стандартный поток ошибок,
итог одной строкой — в стандартный вывод; код 1, если каталог отклонён. Сообщения
называют файл, заданный -c.

Коды завершения: 0 — готово; 1 — каталог отклонён, результат не записан, не хватило
памяти или другая ошибка при расчёте; 2 — ошибка в аргументах. Если читатель вывода
закрыл канал (например, &quot;| head&quot;), программа завершается молча сигналом SIGPIPE, как
cat и другие программы Unix (оболочка показывает код 141).</source>
        <translation>
Simulation (one design, not a range):
  --simulate   the circuit&apos;s steady state in time (UTF-8): the simulated figures beside
               the calculated ones; with --json an object with the keys topology (the
               rectifier, as in --topology), filter (the filter, as in --filter),
               critical_inductance_mH (with --filter lc: the critical inductance, null
               when there is none), mean_output_V, ripple_pp_V,
               min_output_V, max_output_V, diode_peak_A, diode_mean_A, diode_rms_A,
               diode_reverse_peak_V, conduction_angle_deg, capacitor_ripple_rms_A,
               secondary_rms_A, transformer_VA, needed_capacitance_uF, needed_standard_uF,
               for dual also negative_mean_output_V, negative_ripple_pp_V (the negative
               rail), asked_ripple_pp_V (peak to peak: twice the MILLIVOLTS amplitude),
               model, warnings, switch_on (switch-on: peak_A, i2t_A2s, time_to_90_ms,
               diode_surge_A, ntc_cold_ohm, ntc_energy_J, peak_with_ntc_A; null: unknown),
               transformer (the standard transformer from transformers.csv: name, series,
               construction, VA, connection, secondary_V, secondary_A, regulation_pct,
               regulation_used_pct, regulation_from, source, secondary_rms_A, used_VA,
               load_ratio, capacitor_input_factor, model, figures; null when none fits
               or the choice is off), capacitor_part (and second_capacitor_part of crc
               and clc: the capacitor from capacitors.csv: maker, series, part, count,
               capacitance_uF, rated_V, ripple_rating_A, ripple_A, esr_ohm, endurance_h,
               source, ripple_Hz, ambient_C, tan_delta, tan_delta_from, needed, unmet;
               null with --capacitor none);
  --netlist    the same circuit for SPICE: output node out (the negative one of dual:
               outn), ground 0, with .tran and .meas;
               with --switch-on the switch-on at the EMF&apos;s peak with an empty capacitor.

Proposal (one design, not a range):
  --propose    a circuit that meets every requirement at every corner (UTF-8): the
               rectifier, the filter, a transformer of the table or to order, a diode
               type of the catalog, the capacitors of the table and their count; of
               those that pass, the least power lost at nominal mains, then the least
               capacitor volume, and up to two alternatives on other rectifiers or filters.
               With --json an object with the keys proposal (requirements, topology,
               filter, model, capacitor_part, diode_type, transformer, choke, regulator,
               corners, switch_on, loss_W, binding, alternatives; null when no candidate
               passes), no_proposal (requirement, nearest_miss), candidates (topology,
               filter, passed, failed) and notes.

Names in the options&apos; values (auto and none, transformer and regulator types,
rectifiers, filters, encodings, list) are taken in any letter case
(--topology BRIDGE is the same as bridge). &quot;-0&quot; is the same as 0.

--check-catalog: a message for each fault of the catalog on standard error, the summary
in one line on standard output; status 1 when the catalog is refused. The messages
name the file given with -c.

Exit status: 0 done; 1 the catalog was refused, the result was not written, memory ran
out or another error stopped the calculation; 2 an error in the arguments. When the
reader of the output closes the pipe (as &quot;| head&quot; does), the program ends quietly by
SIGPIPE, as cat and other Unix programs do (the shell shows status 141).</translation>
    </message>
    <message>
        <source>с --simulate или --propose: отклонение напряжения сети
в обе стороны, % (по умолчанию 10)</source>
        <translation>with --simulate or --propose: mains voltage tolerance
either way, % (default 10)</translation>
    </message>
    <message>
        <source>с --simulate или --propose: отклонение ёмкости вниз, %
(по умолчанию 20)</source>
        <translation>with --simulate or --propose: capacitance tolerance downwards, %
(default 20)</translation>
    </message>
    <message>
        <source>подобрать схему, которая выполняет все требования во всех
крайних случаях: выпрямитель, фильтр, трансформатор, диоды,
конденсаторы (с --json — объектом JSON)</source>
        <translation>propose a circuit that meets every requirement at every
corner: rectifier, filter, transformer, diodes,
capacitors (with --json as a JSON object)</translation>
    </message>
    <message>
        <source>с --simulate или --propose: своя таблица конденсаторов вместо
capacitors.csv (те же столбцы; правила серий — из capacitor_series.csv)</source>
        <translation>with --simulate or --propose: your own capacitor table instead of
capacitors.csv (the same columns; the series rules from capacitor_series.csv)</translation>
    </message>
    <message>
        <source>с --simulate или --propose: своя таблица трансформаторов
вместо transformers.csv (те же столбцы)</source>
        <translation>with --simulate or --propose: your own transformer table
instead of transformers.csv (the same columns)</translation>
    </message>
    <message>
        <source>с --simulate или --netlist: выпрямитель — bridge (мост, по умолчанию),
half-wave (один диод), centre-tap (два диода, обмотка со средней точкой),
dual (± два плеча: мост на обмотке со средней точкой),
doubler (удвоитель напряжения: два диода, два конденсатора);
с --propose — только dual: подобрать ± два плеча</source>
        <translation>with --simulate or --netlist: rectifier: bridge (default),
half-wave (one diode), centre-tap (two diodes, centre-tapped winding),
dual (± two rails: a bridge on a centre-tapped winding),
doubler (voltage doubler: two diodes, two capacitors);
with --propose only dual: propose ± two rails</translation>
    </message>
    <message>
        <source>с --simulate или --propose: стабилизатор после конденсатора —
NAME из таблицы regulators.csv; с --propose ещё auto —
стабилизатор таблицы на заданное напряжение;
&quot;--regulator list&quot; — список стабилизаторов
(из других параметров с ним задаётся только -s)</source>
        <translation>with --simulate or --propose: regulator after the capacitor:
NAME from the table regulators.csv; with --propose also auto:
the table&apos;s regulator for the asked voltage;
&quot;--regulator list&quot; lists the regulators
(of the other options only -s is given with it)</translation>
    </message>
    <message>
        <source>с --simulate или --propose: температура воздуха у радиатора
стабилизатора и у конденсаторов (их срок службы), °C
(по умолчанию 40), от -40 до 100</source>
        <translation>with --simulate or --propose: air temperature at the regulator&apos;s
heat sink and at the capacitors (their life), °C
(default 40), from -40 to 100</translation>
    </message>
    <message>
        <source>: с --propose не задаётся — подбор сам выбирает выпрямитель, фильтр и части схемы; с ним задаются --mains-hz, --mains-tolerance, --capacitor-tolerance, --ambient-C, --regulator, --regulated-V, --topology dual, --capacitors, --transformers, --json, -o, -s, -c и --lang</source>
        <translation>: not given with --propose: the search chooses the rectifier, the filter and the parts itself; with it are given --mains-hz, --mains-tolerance, --capacitor-tolerance, --ambient-C, --regulator, --regulated-V, --topology dual, --capacitors, --transformers, --json, -o, -s, -c and --lang</translation>
    </message>
    <message>
        <source>: с --propose задаётся только dual (± два плеча); выпрямитель подбор выбирает сам</source>
        <translation>: with --propose only dual (± two rails) is given; the search chooses the rectifier itself</translation>
    </message>
    <message>
        <source>--ambient-C задаётся только с --simulate или --propose</source>
        <translation>--ambient-C is given only with --simulate or --propose</translation>
    </message>
    <message>
        <source>--regulator задаётся только с --simulate или --propose</source>
        <translation>--regulator is given only with --simulate or --propose</translation>
    </message>
    <message>
        <source>--regulator auto задаётся только с --propose; с --simulate — имя стабилизатора из таблицы, список: </source>
        <translation>--regulator auto is given only with --propose; with --simulate a regulator name from the table, the list: </translation>
    </message>
    <message>
        <source>--regulated-V: с --regulator auto не задаётся — auto берёт стабилизатор на постоянное напряжение, равное заданному</source>
        <translation>--regulated-V: not given with --regulator auto, which takes a fixed regulator of the asked voltage</translation>
    </message>
    <message>
        <source> задаётся только с --simulate или --propose: отклонения сети и ёмкости моделируются в их углах, схема для SPICE — номинальная</source>
        <translation> is given only with --simulate or --propose: the mains and capacitance tolerances are simulated in their corners, the SPICE circuit is the nominal one</translation>
    </message>
    <message>
        <source>--capacitors задаётся только с --simulate или --propose</source>
        <translation>--capacitors is given only with --simulate or --propose</translation>
    </message>
    <message>
        <source>--transformers задаётся только с --simulate или --propose</source>
        <translation>--transformers is given only with --simulate or --propose</translation>
    </message>
    <message>
        <source>--transformers: не задано имя файла</source>
        <translation>--transformers: no file name given</translation>
    </message>
    <message>
        <source>--transformers: с --transformer none таблица трансформаторов не читается</source>
        <translation>--transformers: with --transformer none the transformer table is not read</translation>
    </message>
    <message>
        <source>--waveform, --mains-hz и параметры модели задаются только с --simulate или --netlist (--mains-hz и --topology dual — ещё с --propose)</source>
        <translation>--waveform, --mains-hz and the model&apos;s options are given only with --simulate or --netlist (--mains-hz and --topology dual also with --propose)</translation>
    </message>
    <message>
        <source>--propose: схема подбирается для одного расчёта, а не для диапазона FROM:TO</source>
        <translation>--propose: a circuit is proposed for one design, not for a FROM:TO range</translation>
    </message>
</context>
<context>
    <name>CapacitorOutput</name>
    <message>
        <source>--capacitor: таблица </source>
        <translation>--capacitor: the table </translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>&quot; — нет в таблице </source>
        <translation>&quot;: not in the table </translation>
    </message>
    <message>
        <source>; задаётся auto, none или тип из неё</source>
        <translation>; it is auto, none or a type from it</translation>
    </message>
    <message>
        <source>
Конденсаторы из таблицы:
</source>
        <translation>
Capacitors from the table:
</translation>
    </message>
    <message>
        <source>Внимание: </source>
        <translation>Warning: </translation>
    </message>
</context>
<context>
    <name>CapacitorWords</name>
    <message>
        <source>Второй конденсатор (на каждое плечо)</source>
        <translation>Second capacitor (each rail)</translation>
    </message>
    <message>
        <source>Второй конденсатор</source>
        <translation>Second capacitor</translation>
    </message>
    <message>
        <source>Конденсатор фильтра (на каждое плечо)</source>
        <translation>Filter capacitor (each rail)</translation>
    </message>
    <message>
        <source>Конденсаторы фильтра (каждый из двух)</source>
        <translation>Filter capacitors (each of the two)</translation>
    </message>
    <message>
        <source>Конденсатор фильтра</source>
        <translation>Filter capacitor</translation>
    </message>
    <message>
        <source>срок службы %1 ч при %2 °C</source>
        <translation>life %1 h at %2 °C</translation>
    </message>
    <message>
        <source>срок службы неизвестен</source>
        <translation>life unknown</translation>
    </message>
    <message>
        <source>%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А на каждый при допустимых %7 А на %8 Гц; ESR %9 Ом; </source>
        <translation>%1 (%2 %3): %4 µF × %5 V; ripple current %6 A each, %7 A allowed at %8 Hz; ESR %9 Ω; </translation>
    </message>
    <message>
        <source>%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А при допустимых %7 А на %8 Гц; ESR %9 Ом; </source>
        <translation>%1 (%2 %3): %4 µF × %5 V; ripple current %6 A, %7 A allowed at %8 Hz; ESR %9 Ω; </translation>
    </message>
    <message>
        <source>не подобран: нужно %1 мкФ, не ниже %2 В, ток пульсаций %3 А на %4 Гц</source>
        <translation>none chosen: %1 µF needed, at least %2 V, ripple current %3 A at %4 Hz</translation>
    </message>
    <message>
        <source>%1: с трансформатором ток пульсаций %2 А на каждый больше допустимого %3 А; возьмите больше конденсаторов параллельно или с большим допустимым током.</source>
        <translation>%1: with the transformer the ripple current of %2 A each is above the allowed %3 A; take more capacitors in parallel or ones with a higher allowed current.</translation>
    </message>
    <message>
        <source>%1: ни один конденсатор из таблицы не выдерживает %2 В.</source>
        <translation>%1: no capacitor of the table withstands %2 V.</translation>
    </message>
    <message>
        <source>%1: даже %2 параллельно ни одного конденсатора из таблицы на %3 В не дают %4 мкФ.</source>
        <translation>%1: even %2 in parallel, no capacitor of the table rated %3 V gives %4 µF.</translation>
    </message>
    <message>
        <source>%1: ни один конденсатор из таблицы на %2 В и %3 мкФ (до %4 параллельно) не выдерживает ток пульсаций %5 А на %6 Гц.</source>
        <translation>%1: no capacitor of the table for %2 V and %3 µF (up to %4 in parallel) withstands the ripple current of %5 A at %6 Hz.</translation>
    </message>
    <message>
        <source>%1: напряжение %2 В больше номинального %3 В у %4.</source>
        <translation>%1: the voltage of %2 V is above the rated %3 V of %4.</translation>
    </message>
    <message>
        <source>%1: %2 дают %3 мкФ, а нужно %4 мкФ.</source>
        <translation>%1: with %2 the capacitance is %3 µF, and %4 µF is needed.</translation>
    </message>
    <message>
        <source>%1: ток пульсаций %2 А на каждый больше допустимого %3 А.</source>
        <translation>%1: the ripple current of %2 A each is above the allowed %3 A.</translation>
    </message>
    <message>
        <source>%1: срок службы пересчитан по правилу производителей (вдвое на каждые 10 °C ниже %2 °C) и верен, пока ток пульсаций не больше допустимого.</source>
        <translation>%1: the life is scaled by the makers&apos; rule (doubled for every 10 °C below %2 °C) and holds while the ripple current is not above the allowed one.</translation>
    </message>
    <message>
        <source>%1: таблица серии %2 начинается с %3 Гц; допустимый ток на %4 Гц уменьшен пропорционально корню из частоты.</source>
        <translation>%1: the table of the series %2 starts at %3 Hz; the allowed current at %4 Hz is reduced in proportion to the square root of the frequency.</translation>
    </message>
    <message>
        <source>%1: у %2 производитель не даёт tg δ; ESR оценено по tg δ %3.</source>
        <translation>%1: the maker gives no tan δ for %2; the ESR is estimated from tan δ %3.</translation>
    </message>
</context>
<context>
    <name>CatalogWords</name>
    <message>
        <source>Файл %1 содержит неправильные данные.
</source>
        <translation>The file %1 holds wrong data.
</translation>
    </message>
    <message>
        <source>Запись %1 (строка %2)</source>
        <translation>Record %1 (line %2)</translation>
    </message>
    <message>
        <source>прямого падения напряжения</source>
        <translation>the forward voltage drop</translation>
    </message>
    <message>
        <source>прямого тока</source>
        <translation>the forward current</translation>
    </message>
    <message>
        <source>обратного тока</source>
        <translation>the reverse current</translation>
    </message>
    <message>
        <source>обратного напряжения</source>
        <translation>the reverse voltage</translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: %2.</source>
        <translation>The file %1 was not read: %2.</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>символические ссылки на этом пути замкнуты в круг</source>
        <translation>the symbolic links on this path form a loop</translation>
    </message>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation>no permission to read this file</translation>
    </message>
    <message>
        <source>нет прав на вход в папку на этом пути</source>
        <translation>no permission to enter a folder on this path</translation>
    </message>
    <message>
        <source>ошибка системы %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Файл %1 не найден</source>
        <translation>The file %1 was not found</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: это %2, а не обычный файл.</source>
        <translation>The file %1 was not read: it is %2, not a regular file.</translation>
    </message>
    <message>
        <source>Ошибка чтения файла %1: файл прочитан не полностью.</source>
        <translation>Error reading the file %1: the file was not read to its end.</translation>
    </message>
    <message>
        <source>Файл длиннее %1 байт: столько не занимают даже %2 записей.</source>
        <translation>The file is longer than %1 bytes: not even %2 records take that much.</translation>
    </message>
    <message>
        <source>%1: имя типа диода «%2…» длиннее %3 байт.</source>
        <translation>%1: the diode type name “%2…” is longer than %3 bytes.</translation>
    </message>
    <message>
        <source>%1: имя типа диода содержит нулевой байт.</source>
        <translation>%1: the diode type name holds a null byte.</translation>
    </message>
    <message>
        <source>Типов диодов больше %1: запись %2 (%3, строка %4) не помещается в таблицу.</source>
        <translation>More than %1 diode types: record %2 (%3, line %4) does not fit in the table.</translation>
    </message>
    <message>
        <source>%1, %2: «%3» на месте %4 не является числом.</source>
        <translation>%1, %2: “%3” in place of %4 is not a number.</translation>
    </message>
    <message>
        <source>%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком велико.</source>
        <translation>%1, %2: the number “%3” in place of %4 is out of range: it is too large.</translation>
    </message>
    <message>
        <source>%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком близко к нулю.</source>
        <translation>%1, %2: the number “%3” in place of %4 is out of range: it is too close to zero.</translation>
    </message>
    <message>
        <source>Файл %1  был изменен.
Минимальное количество типов диодов должно быть не менее %2.</source>
        <translation>The file %1 has been changed.
There must be at least %2 diode types.</translation>
    </message>
    <message>
        <source>%1: каталог &quot;%2&quot; отклонён:</source>
        <translation>%1: catalog &quot;%2&quot; refused:</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>ошибок</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>Каталог &quot;%1&quot; отклонён: %2 %3.</source>
        <translation>Catalog &quot;%1&quot; refused: %2 %3.</translation>
    </message>
    <message>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <source>типа</source>
        <translation>types</translation>
    </message>
    <message>
        <source>типов</source>
        <translation>types</translation>
    </message>
    <message>
        <source>Каталог &quot;%1&quot;: %2 %3 диодов, ошибок нет.</source>
        <translation>Catalog &quot;%1&quot;: %2 diode %3, no errors.</translation>
    </message>
    <message>
        <source>Просмотрены папки:</source>
        <translation>Folders searched:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Справка: %1 --help
</source>
        <translation>%1: %2
Help: %1 --help
</translation>
    </message>
    <message>
        <source>%1: лишний аргумент; программа работает в окне и аргументов не принимает</source>
        <translation>%1: one argument too many; the program works in a window and takes no arguments</translation>
    </message>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]

Расчёт выпрямителя с мостом и сглаживающим конденсатором в окне: трансформатор,
диоды и конденсатор для заданных выходного напряжения, тока нагрузки и амплитуды
пульсаций. Те же расчёты из командной строки: dorvantel-report --help.

Параметры:
  -h, --help   показать эту справку и завершиться
  --lang LANG  язык окна: ru или en (по умолчанию — язык рабочего стола)
  --version    показать версию программы и завершиться

Коды завершения: 0 — программа завершена; 1 — нет дисплея для окна;
2 — ошибка в аргументах.
</source>
        <translation>Usage: %1 [OPTION]

Calculates a bridge rectifier with a smoothing capacitor in a window: the transformer,
the diodes and the capacitor for a given output voltage, load current and ripple
amplitude. The same calculation from the command line: dorvantel-report --help.

Options:
  -h, --help   show this help and exit
  --lang LANG  the window&apos;s language: ru or en (default: the desktop&apos;s)
  --version    show the program&apos;s version and exit

Exit status: 0 the program has ended; 1 no display for the window;
2 an error in the arguments.
</translation>
    </message>
    <message>
        <source>%1: не задан язык: ru или en</source>
        <translation>%1: no language given: ru or en</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; — язык задаётся как ru или en</source>
        <translation>%1: &quot;%2&quot;: the language is ru or en</translation>
    </message>
    <message>
        <source>%1: неизвестный параметр; допустимы -h/--help, --lang и --version</source>
        <translation>%1: unknown option; allowed are -h/--help, --lang and --version</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: нет дисплея: окну программы нужен сеанс X11 или Wayland (не заданы DISPLAY и WAYLAND_DISPLAY)
</source>
        <translation>%1: no display: the program&apos;s window needs an X11 or Wayland session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</translation>
    </message>
    <message>
        <source>%1: не удалось открыть дисплей (%2): окну программы нужен работающий сеанс X11 или Wayland
</source>
        <translation>%1: could not open the display (%2): the program&apos;s window needs a running X11 or Wayland session
</translation>
    </message>
</context>
<context>
    <name>FieldNumbers</name>
    <message>
        <source>выходное напряжение, В (Edit1, VOLTS)</source>
        <translation>output voltage, V (Edit1, VOLTS)</translation>
    </message>
    <message>
        <source>ток нагрузки, мА (Edit2, MILLIAMPS)</source>
        <translation>load current, mA (Edit2, MILLIAMPS)</translation>
    </message>
    <message>
        <source>амплитуда пульсаций, мВ (Edit3, MILLIVOLTS)</source>
        <translation>ripple amplitude, mV (Edit3, MILLIVOLTS)</translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки трансформатора, В (Uent)</source>
        <translation>transformer secondary voltage, V (Uent)</translation>
    </message>
    <message>
        <source>ток вторичной обмотки трансформатора, А (Ient)</source>
        <translation>transformer secondary current, A (Ient)</translation>
    </message>
    <message>
        <source>мощность вторичной обмотки трансформатора, Вт (Ptr)</source>
        <translation>transformer secondary power, W (Ptr)</translation>
    </message>
    <message>
        <source>обратное напряжение, которое должны выдерживать диоды, В (Urev)</source>
        <translation>reverse voltage the diodes must stand, V (Urev)</translation>
    </message>
    <message>
        <source>прямой ток, который должны выдерживать диоды, А (Idir)</source>
        <translation>forward current the diodes must stand, A (Idir)</translation>
    </message>
    <message>
        <source>число подходящих типов диодов (пунктов списка diodsel)</source>
        <translation>number of fitting diode types (items of the list diodsel)</translation>
    </message>
    <message>
        <source>прямое падение напряжения выбранного типа, В (Upad; -1 — нет в каталоге)</source>
        <translation>forward voltage drop of the chosen type, V (Upad; -1: not in the catalog)</translation>
    </message>
    <message>
        <source>наибольшее обратное напряжение выбранного типа, В (Uobr)</source>
        <translation>maximum reverse voltage of the chosen type, V (Uobr)</translation>
    </message>
    <message>
        <source>средний прямой ток выбранного типа, А (Ipr)</source>
        <translation>average forward current of the chosen type, A (Ipr)</translation>
    </message>
    <message>
        <source>обратный ток выбранного типа, мА (Iobr)</source>
        <translation>reverse current of the chosen type, mA (Iobr)</translation>
    </message>
    <message>
        <source>мощность, рассеиваемая на одном диоде, Вт (Pras)</source>
        <translation>power dissipated in one diode, W (Pras)</translation>
    </message>
    <message>
        <source>мощность потерь на диодах, Вт (Ppoter)</source>
        <translation>power lost in the diodes, W (Ppoter)</translation>
    </message>
    <message>
        <source>площадь теплоотвода каждого диода, кв. см (Cool)</source>
        <translation>heat sink area for each diode, sq cm (Cool)</translation>
    </message>
    <message>
        <source>ёмкость конденсатора фильтра, не менее, мкФ (Ccond)</source>
        <translation>filter capacitance, at least, µF (Ccond)</translation>
    </message>
    <message>
        <source>рабочее напряжение конденсатора, не менее, В (Ucond)</source>
        <translation>capacitor working voltage, at least, V (Ucond)</translation>
    </message>
    <message>
        <source>ёмкость стандартного конденсатора, мкФ (Cond)</source>
        <translation>standard capacitor&apos;s capacitance, µF (Cond)</translation>
    </message>
    <message>
        <source>рабочее напряжение стандартного конденсатора, В (Cond)</source>
        <translation>standard capacitor&apos;s working voltage, V (Cond)</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Нет вариантов</source>
        <translation>No options</translation>
    </message>
    <message>
        <source>не менее </source>
        <translation>at least </translation>
    </message>
    <message>
        <source> мкФ х </source>
        <translation> µF / </translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> А</source>
        <translation> A</translation>
    </message>
</context>
<context>
    <name>FileDetailsInRussian</name>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>FileTypeWords</name>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Неизвестно</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Файл справки %1 не найден.
Искали в папках:</source>
        <translation>The help file %1 was not found.
Folders searched:</translation>
    </message>
    <message>
        <source>Нет программы для просмотра справки %1.
Файлы CHM открывает, например, программа xchm (пакет xchm).</source>
        <translation>No program to show the help %1.
CHM files are opened, for example, by xchm (package xchm).</translation>
    </message>
</context>
<context>
    <name>InputRange</name>
    <message>
        <source>от </source>
        <translation>from </translation>
    </message>
    <message>
        <source> до </source>
        <translation> to </translation>
    </message>
    <message>
        <source> задаётся </source>
        <translation> is given </translation>
    </message>
    <message>
        <source> с шагом </source>
        <translation> in steps of </translation>
    </message>
    <message>
        <source>, кратно </source>
        <translation>, a multiple of </translation>
    </message>
    <message>
        <source>ожидается одно значение или диапазон FROM:TO с одним двоеточием</source>
        <translation>one value or a range FROM:TO with one colon is expected</translation>
    </message>
    <message>
        <source>начало диапазона </source>
        <translation>the range&apos;s start </translation>
    </message>
    <message>
        <source> не подходит</source>
        <translation> does not fit</translation>
    </message>
    <message>
        <source>конец диапазона </source>
        <translation>the range&apos;s end </translation>
    </message>
    <message>
        <source>начало диапазона больше его конца (FROM:TO, FROM не больше TO)</source>
        <translation>the range&apos;s start is above its end (FROM:TO, FROM not above TO)</translation>
    </message>
    <message>
        <source>напряжение</source>
        <translation>voltage</translation>
    </message>
    <message>
        <source>выходное напряжение</source>
        <translation>output voltage</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>ток</source>
        <translation>current</translation>
    </message>
    <message>
        <source>ток нагрузки</source>
        <translation>load current</translation>
    </message>
    <message>
        <source>мА</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>амплитуда пульсаций</source>
        <translation>ripple amplitude</translation>
    </message>
    <message>
        <source>мВ</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>пустое имя файла</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>папки </source>
        <translation>the folder </translation>
    </message>
    <message>
        <source> нет</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <source> — не папка</source>
        <translation> is not a folder</translation>
    </message>
    <message>
        <source>по этому пути находится папка, а не файл</source>
        <translation>this path leads to a folder, not a file</translation>
    </message>
    <message>
        <source>символические ссылки замкнуты в круг</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>это блочное устройство (диск), запись стёрла бы его содержимое</source>
        <translation>this is a block device (a disk), writing would erase its contents</translation>
    </message>
    <message>
        <source>нет права записать этот файл или создать его в папке </source>
        <translation>no permission to write this file or to create it in the folder </translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>на диске или устройстве нет места</source>
        <translation>no space left on the disk or device</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл превысил допустимый размер</source>
        <translation>the file exceeded the allowed size</translation>
    </message>
    <message>
        <source>канал никто не читает</source>
        <translation>nobody reads the pipe</translation>
    </message>
    <message>
        <source>читавшая программа закрыла канал</source>
        <translation>the reading program closed the pipe</translation>
    </message>
    <message>
        <source>дескриптор </source>
        <translation>descriptor </translation>
    </message>
    <message>
        <source> не открыт для записи</source>
        <translation> is not open for writing</translation>
    </message>
    <message>
        <source>ошибка файловой системы (</source>
        <translation>file system error (</translation>
    </message>
    <message>
        <source>Результат выведен не полностью.</source>
        <translation>The result was written only in part.</translation>
    </message>
    <message>
        <source>Ничего не записано.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>записать </source>
        <translation>write </translation>
    </message>
    <message>
        <source>вывести результат в стандартный вывод</source>
        <translation>write the result to standard output</translation>
    </message>
    <message>
        <source>не удалось </source>
        <translation>could not </translation>
    </message>
</context>
<context>
    <name>PartsWords</name>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>this is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>больше %1</source>
        <translation>above %1</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>меньше %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <source>не больше %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>%1 вне допустимого: %2 и %3</source>
        <translation>%1 is out of range: %2 and %3</translation>
    </message>
    <message>
        <source>напряжение без нагрузки %1 не выше напряжения под нагрузкой %2 (%3)</source>
        <translation>the no-load voltage %1 is not above the loaded voltage %2 (%3)</translation>
    </message>
    <message>
        <source>пусто, а стабилизатору на постоянное напряжение оно нужно</source>
        <translation>empty, and a fixed regulator needs it</translation>
    </message>
    <message>
        <source>задано у стабилизатора на постоянное напряжение, у которого есть только output_V</source>
        <translation>given for a fixed regulator, which has only output_V</translation>
    </message>
    <message>
        <source>задано у регулируемого стабилизатора, у которого есть только диапазон</source>
        <translation>given for an adjustable regulator, which has only a range</translation>
    </message>
    <message>
        <source>пусто, а регулируемому стабилизатору оно нужно</source>
        <translation>empty, and an adjustable regulator needs it</translation>
    </message>
    <message>
        <source>%1 не больше нижней границы %2 (%3)</source>
        <translation>%1 is not above the lower bound %2 (%3)</translation>
    </message>
    <message>
        <source>пусто, и %1 тоже: нужно одно из двух</source>
        <translation>empty, and so is %1: one of the two is needed</translation>
    </message>
    <message>
        <source>задано вместе с %1: паспорт даёт одно из двух</source>
        <translation>given together with %1: a datasheet gives one of the two</translation>
    </message>
    <message>
        <source>dropout_V, dropout_at_A и dropout_is задаются только вместе</source>
        <translation>dropout_V, dropout_at_A and dropout_is are given only together</translation>
    </message>
    <message>
        <source>%1 не больше выходного напряжения %2 (%3)</source>
        <translation>%1 is not above the output voltage %2 (%3)</translation>
    </message>
    <message>
        <source>%1 больше верхней границы %2 (%3)</source>
        <translation>%1 is above the upper bound %2 (%3)</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation>this is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>ссылки на этом пути замыкаются в круг</source>
        <translation>the links on this path form a loop</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>нет прав на вход в папку на этом пути</source>
        <translation>no permission to enter a folder on this path</translation>
    </message>
    <message>
        <source>не открывается: ошибка системы %1</source>
        <translation>does not open: system error %1</translation>
    </message>
    <message>
        <source>не читается: ошибка системы %1</source>
        <translation>cannot be read: system error %1</translation>
    </message>
    <message>
        <source>файл больше %1 байт: это не таблица деталей</source>
        <translation>the file is larger than %1 bytes: this is not a parts table</translation>
    </message>
    <message>
        <source>файл пуст, нет даже заголовка</source>
        <translation>the file is empty, without even a header</translation>
    </message>
    <message>
        <source>заголовок не тот: нужны столбцы %1</source>
        <translation>wrong header: the columns %1 are needed</translation>
    </message>
    <message>
        <source>строка кончается одним знаком CR: строки должны кончаться LF или CR LF</source>
        <translation>a line ends with a lone CR: lines must end with LF or CR LF</translation>
    </message>
    <message>
        <source>пустая строка между строками таблицы</source>
        <translation>an empty line between the table&apos;s rows</translation>
    </message>
    <message>
        <source>%1 %2, а в заголовке %3</source>
        <translation>%1 %2, and the header has %3</translation>
    </message>
    <message>
        <source>поле</source>
        <translation>field</translation>
    </message>
    <message>
        <source>поля</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>полей</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>кавычка, открытая здесь, не закрыта до конца файла</source>
        <translation>a quote opened here is not closed before the end of the file</translation>
    </message>
    <message>
        <source>байты не в кодировке UTF-8</source>
        <translation>bytes not in UTF-8</translation>
    </message>
    <message>
        <source>нулевой байт в тексте</source>
        <translation>a null byte in the text</translation>
    </message>
    <message>
        <source>пусто, а каждой строке это нужно</source>
        <translation>empty, and every row needs it</translation>
    </message>
    <message>
        <source>не число: %1 (числа пишутся с точкой, без степени)</source>
        <translation>not a number: %1 (numbers are written with a point, without an exponent)</translation>
    </message>
    <message>
        <source>%1 — не одно из %2</source>
        <translation>%1 is not one of %2</translation>
    </message>
    <message>
        <source>пробелы по краям: %1</source>
        <translation>blanks at the ends: %1</translation>
    </message>
    <message>
        <source>%1 уже есть в строке %2</source>
        <translation>%1 is already in line %2</translation>
    </message>
    <message>
        <source>таблица трансформаторов</source>
        <translation>transformer table</translation>
    </message>
    <message>
        <source>таблица стабилизаторов</source>
        <translation>regulator table</translation>
    </message>
    <message>
        <source>таблица ударных токов диодов</source>
        <translation>diode surge current table</translation>
    </message>
    <message>
        <source>таблица конденсаторов</source>
        <translation>capacitor table</translation>
    </message>
    <message>
        <source>таблица правил серий конденсаторов</source>
        <translation>capacitor series rules table</translation>
    </message>
    <message>
        <source>%1 %2, строка %3</source>
        <translation>%1 %2, line %3</translation>
    </message>
    <message>
        <source>%1, столбец %2</source>
        <translation>%1, column %2</translation>
    </message>
    <message>
        <source>первичная обмотка на %1 В, а сеть %2 В</source>
        <translation>the primary is for %1 V, and the mains is %2 V</translation>
    </message>
    <message>
        <source>по её цифрам сопротивление обмотки %1 Ом, а модель принимает от %2 до %3 Ом</source>
        <translation>by its figures the winding resistance is %1 Ω, and the model takes %2 to %3 Ω</translation>
    </message>
    <message>
        <source>по её цифрам напряжение без нагрузки %1 В, а модель принимает от %2 до %3 В</source>
        <translation>by its figures the no-load voltage is %1 V, and the model takes %2 to %3 V</translation>
    </message>
    <message>
        <source>%1: «%2» не предлагается: %3</source>
        <translation>%1: “%2” is not offered: %3</translation>
    </message>
    <message>
        <source>«%1» подходит к нескольким: %2; задайте имя точнее</source>
        <translation>“%1” matches several: %2; give the name more exactly</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source> строк</source>
        <translation> rows</translation>
    </message>
    <message>
        <source> строк/с, ещё </source>
        <translation> rows/s, left </translation>
    </message>
</context>
<context>
    <name>ProposalWords</name>
    <message>
        <source>Среднее выходное напряжение при номинальной сети, В</source>
        <translation>Mean output at nominal mains, V</translation>
    </message>
    <message>
        <source>Амплитуда пульсаций при пониженной сети и наименьшей ёмкости, В</source>
        <translation>Ripple amplitude at low mains and least capacitance, V</translation>
    </message>
    <message>
        <source>Провал на входе стабилизатора при пониженной сети, В</source>
        <translation>Regulator input trough at low mains, V</translation>
    </message>
    <message>
        <source>Входное напряжение стабилизатора при повышенной сети без нагрузки, В</source>
        <translation>Regulator input at high mains without load, V</translation>
    </message>
    <message>
        <source>Ток стабилизатора, А</source>
        <translation>Regulator current, A</translation>
    </message>
    <message>
        <source>Наибольшее напряжение на конденсаторе, В</source>
        <translation>Highest capacitor voltage, V</translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора при повышенной сети, А</source>
        <translation>Capacitor ripple current at high mains, A</translation>
    </message>
    <message>
        <source>Обратное напряжение диода, В</source>
        <translation>Diode reverse voltage, V</translation>
    </message>
    <message>
        <source>Средний ток диода при повышенной сети, А</source>
        <translation>Diode mean current at high mains, A</translation>
    </message>
    <message>
        <source>Пик тока диода при включении, А</source>
        <translation>Diode current peak at switch-on, A</translation>
    </message>
    <message>
        <source>Мощность трансформатора, ВА</source>
        <translation>Transformer power, VA</translation>
    </message>
    <message>
        <source>Моделирование схемы</source>
        <translation>Simulation of the circuit</translation>
    </message>
    <message>
        <source>Наибольшее напряжение на втором конденсаторе, В</source>
        <translation>Highest second capacitor voltage, V</translation>
    </message>
    <message>
        <source>Ток пульсаций второго конденсатора при повышенной сети, А</source>
        <translation>Second capacitor ripple current at high mains, A</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>не более %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>не менее %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>met</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3) — %4</source>
        <translation>%1: %2 (%3) — %4</translation>
    </message>
    <message>
        <source>конденсатора меньше в серии нет, и он один</source>
        <translation>no smaller capacitor in the series, and only one of it</translation>
    </message>
    <message>
        <source>вторичной обмотки ниже нет</source>
        <translation>no lower secondary</translation>
    </message>
    <message>
        <source>конденсатор %1 тоже проходит все требования</source>
        <translation>capacitor %1 meets every requirement too</translation>
    </message>
    <message>
        <source>вторичная обмотка %1 тоже проходит все требования</source>
        <translation>a secondary %1 meets every requirement too</translation>
    </message>
    <message>
        <source>конденсатор %1 не проходит по требованию «%2»</source>
        <translation>capacitor %1 fails the requirement “%2”</translation>
    </message>
    <message>
        <source>вторичная обмотка %1 не проходит по требованию «%2»</source>
        <translation>a secondary %1 fails the requirement “%2”</translation>
    </message>
    <message>
        <source>конденсатор %1 не проходит по требованию «%2»: %3 (%4)</source>
        <translation>capacitor %1 fails the requirement “%2”: %3 (%4)</translation>
    </message>
    <message>
        <source>вторичная обмотка %1 не проходит по требованию «%2»: %3 (%4)</source>
        <translation>a secondary %1 fails the requirement “%2”: %3 (%4)</translation>
    </message>
    <message>
        <source>Связывает: %1</source>
        <translation>Binding: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Предложение: %1</source>
        <translation>Proposal: %1</translation>
    </message>
    <message>
        <source>Вариант %1: %2</source>
        <translation>Alternative %1: %2</translation>
    </message>
    <message>
        <source>Ни один вариант не проходит: %1</source>
        <translation>No candidate passes: %1</translation>
    </message>
    <message>
        <source>Ближе всех к требованиям: %1</source>
        <translation>Nearest miss: %1</translation>
    </message>
    <message>
        <source>Подбор: %1 В, %2 мА, пульсации %3 мВ; сеть %4 Гц ± %5 %, ёмкость −%6 %, воздух %7 °C</source>
        <translation>Search: %1 V, %2 mA, ripple %3 mV; mains %4 Hz ± %5 %, capacitance −%6 %, air %7 °C</translation>
    </message>
    <message>
        <source>Без стабилизатора</source>
        <translation>No regulator</translation>
    </message>
    <message>
        <source>Стабилизатор %1 на %2 В</source>
        <translation>Regulator %1 at %2 V</translation>
    </message>
    <message>
        <source>ударный ток %1 А</source>
        <translation>surge current %1 A</translation>
    </message>
    <message>
        <source>ударный ток неизвестен</source>
        <translation>surge current unknown</translation>
    </message>
    <message>
        <source>Диоды: %1 × %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)</source>
        <translation>Diodes: %1 × %2 (Uf %3 V, Ur %4 V, If %5 A, %6)</translation>
    </message>
    <message>
        <source>Диод: %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)</source>
        <translation>Diode: %2 (Uf %3 V, Ur %4 V, If %5 A, %6)</translation>
    </message>
    <message>
        <source>Трансформатор под заказ: %1</source>
        <translation>Transformer to order: %1</translation>
    </message>
    <message>
        <source>Дроссель под заказ: %1 мГн, ток %2 А, сопротивление обмотки не более %3 Ом</source>
        <translation>Choke to order: %1 mH, current %2 A, winding resistance at most %3 Ω</translation>
    </message>
    <message>
        <source>Резистор фильтра: %1 Ом, около %2 Вт при полной нагрузке</source>
        <translation>Filter resistor: %1 Ω, about %2 W at full load</translation>
    </message>
    <message>
        <source>Термистор NTC: %1 Ом в холодном состоянии</source>
        <translation>NTC thermistor: %1 Ω cold</translation>
    </message>
    <message>
        <source>Термистор NTC: %1 Ом в холодном состоянии, энергия включения %2 Дж</source>
        <translation>NTC thermistor: %1 Ω cold, switch-on energy %2 J</translation>
    </message>
    <message>
        <source>без радиатора</source>
        <translation>no heat sink</translation>
    </message>
    <message>
        <source>радиатор не более %1 К/Вт</source>
        <translation>heat sink of at most %1 K/W</translation>
    </message>
    <message>
        <source>радиатора, который удержал бы его, нет</source>
        <translation>no heat sink can hold it</translation>
    </message>
    <message>
        <source>Стабилизатор: %1 на %2 В, %3</source>
        <translation>Regulator: %1 at %2 V, %3</translation>
    </message>
    <message>
        <source>Потери при номинальной сети: %1 Вт</source>
        <translation>Loss at nominal mains: %1 W</translation>
    </message>
    <message>
        <source>Объём конденсаторов: %1 мм³</source>
        <translation>Capacitor volume: %1 mm³</translation>
    </message>
    <message>
        <source>конденсатор</source>
        <translation>capacitor</translation>
    </message>
    <message>
        <source>LC (дроссель на входе)</source>
        <translation>LC (choke input)</translation>
    </message>
    <message>
        <source>%1, фильтр %2: проходит</source>
        <translation>%1, filter %2: passes</translation>
    </message>
    <message>
        <source>%1, фильтр %2: не проходит</source>
        <translation>%1, filter %2: fails</translation>
    </message>
    <message>
        <source>%1, фильтр %2: не проходит — %3</source>
        <translation>%1, filter %2: fails — %3</translation>
    </message>
    <message>
        <source>Требование</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Граница</source>
        <translation>Bound</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Испробованы:</source>
        <translation>Tried:</translation>
    </message>
    <message>
        <source>В таблице стабилизаторов нет стабилизатора на %1 В: схема подобрана без стабилизатора.</source>
        <translation>The regulator table has no regulator for %1 V: the circuit is proposed without one.</translation>
    </message>
    <message>
        <source>Мощность на стабилизаторе, которую отводит радиатор, Вт</source>
        <translation>Regulator dissipation a heat sink removes, W</translation>
    </message>
    <message>
        <source>Ёмкость, которую дают конденсаторы таблицы, мкФ</source>
        <translation>Capacitance the table&apos;s capacitors give, µF</translation>
    </message>
    <message>
        <source>Средний ток, который выдерживает тип диода из каталога, А</source>
        <translation>Mean current a diode type of the catalog stands, A</translation>
    </message>
    <message>
        <source>Мощность трансформатора из таблицы или под заказ, ВА</source>
        <translation>Power of a transformer of the table or to order, VA</translation>
    </message>
    <message>
        <source>Ёмкость, которую дают конденсаторы таблицы на втором месте, мкФ</source>
        <translation>Capacitance the table&apos;s capacitors give in the second place, µF</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>на %1 В ниже</source>
        <translation>%1 V lower</translation>
    </message>
</context>
<context>
    <name>RegulatorOutput</name>
    <message>
        <source>таблица стабилизаторов </source>
        <translation>the regulators&apos; table </translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>от </source>
        <translation>from </translation>
    </message>
    <message>
        <source> до </source>
        <translation> to </translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>, регулируемый</source>
        <translation>, adjustable</translation>
    </message>
    <message>
        <source>, с малым падением</source>
        <translation>, low dropout</translation>
    </message>
    <message>
        <source>, до </source>
        <translation>, up to </translation>
    </message>
    <message>
        <source> А
</source>
        <translation> A
</translation>
    </message>
    <message>
        <source> — такого стабилизатора нет в таблице </source>
        <translation>: no such regulator in the table </translation>
    </message>
    <message>
        <source>; список: </source>
        <translation>; the list: </translation>
    </message>
    <message>
        <source> — стабилизатор на постоянное напряжение </source>
        <translation>: a fixed regulator of </translation>
    </message>
    <message>
        <source> В; --regulated-V задаётся только для регулируемых</source>
        <translation> V; --regulated-V is given only for adjustable ones</translation>
    </message>
    <message>
        <source>: стабилизатор регулируемый; задайте его выходное напряжение </source>
        <translation>: the regulator is adjustable; give its output voltage </translation>
    </message>
    <message>
        <source> В вне диапазона </source>
        <translation> V is outside the range of </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Нет вариантов</source>
        <translation>No options</translation>
    </message>
    <message>
        <source>Тип	U пр.	U обр.	I пр.	I обр.	P раc.	P пот.	S тепл.</source>
        <translation>Type	U fwd	U rev	I fwd	I rev	P diss	P loss	S heat</translation>
    </message>
    <message>
        <source>U пр. - прямое падение напряжение (В)</source>
        <translation>U fwd - forward voltage drop (V)</translation>
    </message>
    <message>
        <source>U обр. - максимальное обратное напряжение (В)</source>
        <translation>U rev - maximum reverse voltage (V)</translation>
    </message>
    <message>
        <source>I пр. - средний прямой ток через диод (А)</source>
        <translation>I fwd - average forward current through the diode (A)</translation>
    </message>
    <message>
        <source>I обр. - средний обратный ток через диод (мА)</source>
        <translation>I rev - average reverse current through the diode (mA)</translation>
    </message>
    <message>
        <source>P рас. - мощность, рассеиваемая на диоде (Вт)</source>
        <translation>P diss - power dissipated in the diode (W)</translation>
    </message>
    <message>
        <source>P пот. - мощность потерь на диодах (Вт)</source>
        <translation>P loss - power lost in the diodes (W)</translation>
    </message>
    <message>
        <source>S тепл. - площадь теплоотвода (кв см)</source>
        <translation>S heat - heat sink area (sq cm)</translation>
    </message>
    <message>
        <source>Входные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Напряжение питания нагрузки :</source>
        <translation>Load supply voltage :</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Ток, потребляемый нагрузкой :</source>
        <translation>Load current :</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Амплитуда пульсаций выпрямленного напряжения :</source>
        <translation>Ripple amplitude of the rectified voltage :</translation>
    </message>
    <message>
        <source>мВ</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Calculation results</translation>
    </message>
    <message>
        <source>Трансформатор :</source>
        <translation>Transformer :</translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора :</source>
        <translation>Transformer secondary voltage :</translation>
    </message>
    <message>
        <source>Ток во вторичной обмотке трансформатора :</source>
        <translation>Transformer secondary current :</translation>
    </message>
    <message>
        <source>Мощность вторичной обмотки трансформатора :</source>
        <translation>Transformer secondary power :</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Диоды :</source>
        <translation>Diodes :</translation>
    </message>
    <message>
        <source>Допустимое обратное постоянное напряжение на диодах :</source>
        <translation>Required DC reverse voltage of the diodes :</translation>
    </message>
    <message>
        <source>Допустимый прямой ток на диодах :</source>
        <translation>Required forward current of the diodes :</translation>
    </message>
    <message>
        <source>Рекомендуемые типы диодов :</source>
        <translation>Recommended diode types :</translation>
    </message>
    <message>
        <source>Конденсатор :</source>
        <translation>Capacitor :</translation>
    </message>
    <message>
        <source>Емкость конденсатора фильтра : не менее</source>
        <translation>Filter capacitance : at least</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>Рабочее напряжение конденсатора :</source>
        <translation>Capacitor working voltage :</translation>
    </message>
    <message>
        <source>Вариант используемого конденсатора :</source>
        <translation>Capacitor to use :</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>Не удалось сохранить отчет в файл
%1
Причина: %2.</source>
        <translation>Could not save the report to the file
%1
Reason: %2.</translation>
    </message>
</context>
<context>
    <name>ReportProgram</name>
    <message>
        <source>внутренняя ошибка, расчёт прерван</source>
        <translation>internal error, calculation stopped</translation>
    </message>
    <message>
        <source>Справка: </source>
        <translation>Help: </translation>
    </message>
    <message>
        <source>не хватило памяти, расчёт прерван</source>
        <translation>out of memory, calculation stopped</translation>
    </message>
    <message>
        <source>расчёт прерван: </source>
        <translation>calculation stopped: </translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Текстовый файл</source>
        <translation>Text file</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>папка не существует</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>%1 — файл, а не папка</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>по этому пути находится папка, а не файл</source>
        <translation>this path leads to a folder, not a file</translation>
    </message>
    <message>
        <source>символические ссылки на этом пути замкнуты в круг</source>
        <translation>the symbolic links on this path form a loop</translation>
    </message>
    <message>
        <source>по этому пути находится диск, запись стерла бы его содержимое</source>
        <translation>this path leads to a disk, writing would erase its contents</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку или в этот файл</source>
        <translation>no permission to write to this folder or this file</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске или устройстве не осталось места</source>
        <translation>no space left on the disk or device</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл превысил допустимый размер</source>
        <translation>the file exceeded the allowed size</translation>
    </message>
    <message>
        <source>это канал, из которого никакая программа не читает</source>
        <translation>this is a pipe that no program reads</translation>
    </message>
    <message>
        <source>программа, читавшая канал, закрыла его до конца отчета</source>
        <translation>the program reading the pipe closed it before the report&apos;s end</translation>
    </message>
    <message>
        <source>дескриптор %1 не открыт для записи</source>
        <translation>descriptor %1 is not open for writing</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>Ожидание программы, читающей канал…</source>
        <translation>Waiting for a program to read the pipe…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SimulationOutput</name>
    <message>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Моделирование: </source>
        <translation>Simulation: </translation>
    </message>
    <message>
        <source> В, </source>
        <translation> V, </translation>
    </message>
    <message>
        <source> мА, пульсации </source>
        <translation> mA, ripple </translation>
    </message>
    <message>
        <source> мВ; диод </source>
        <translation> mV; diode </translation>
    </message>
    <message>
        <source>; конденсатор </source>
        <translation>; capacitor </translation>
    </message>
    <message>
        <source> мкФ; сеть </source>
        <translation> µF; mains </translation>
    </message>
    <message>
        <source> Гц
</source>
        <translation> Hz
</translation>
    </message>
    <message>
        <source>Схема: </source>
        <translation>Circuit: </translation>
    </message>
    <message>
        <source>Фильтр: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>Модель: вторичная обмотка </source>
        <translation>Model: secondary </translation>
    </message>
    <message>
        <source> В при </source>
        <translation> V at </translation>
    </message>
    <message>
        <source> А, без нагрузки </source>
        <translation> A, no load </translation>
    </message>
    <message>
        <source> В; обмотка </source>
        <translation> V; winding </translation>
    </message>
    <message>
        <source> Ом, ESR </source>
        <translation> Ω, ESR </translation>
    </message>
    <message>
        <source> Ом, нагрузка </source>
        <translation> Ω, load </translation>
    </message>
    <message>
        <source> Ом, диод Is = </source>
        <translation> Ω, diode Is = </translation>
    </message>
    <message>
        <source> А, n = </source>
        <translation> A, n = </translation>
    </message>
    <message>
        <source> Ом

</source>
        <translation> Ω

</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Расчёт
</source>
        <translation>Calculation
</translation>
    </message>
    <message>
        <source>
Внимание: </source>
        <translation>
Warning: </translation>
    </message>
    <message>
        <source>
Включение (сеть на пике ЭДС, конденсатор пуст):
</source>
        <translation>
Switch-on (mains at the EMF&apos;s peak, capacitor empty):
</translation>
    </message>
    <message>
        <source>--transformer: таблица </source>
        <translation>--transformer: the table </translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>&quot; — нет в таблице </source>
        <translation>&quot;: not in the table </translation>
    </message>
    <message>
        <source>; задаётся auto, none или тип из неё</source>
        <translation>; it is auto, none or a type from it</translation>
    </message>
    <message>
        <source>--transformer: у &quot;</source>
        <translation>--transformer: &quot;</translation>
    </message>
    <message>
        <source>&quot; одна вторичная обмотка, а выпрямителю со средней точкой нужны две</source>
        <translation>&quot; has one secondary winding, and a centre-tapped rectifier needs two</translation>
    </message>
    <message>
        <source>
Трансформатор из таблицы:
</source>
        <translation>
Transformer from the table:
</translation>
    </message>
    <message>
        <source>Внимание: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>--secondary-open-v: напряжение без нагрузки ниже номинального </source>
        <translation>--secondary-open-v: the no-load voltage is below the rated </translation>
    </message>
    <message>
        <source> В; задайте его не ниже</source>
        <translation> V; give it at least that</translation>
    </message>
    <message>
        <source>без типа из каталога</source>
        <translation>without a catalog type</translation>
    </message>
    <message>
        <source>не более </source>
        <translation>at most </translation>
    </message>
    <message>
        <source> Ом для диода </source>
        <translation> Ω for the diode </translation>
    </message>
    <message>
        <source>: сопротивление может взять не больше половины его прямого падения </source>
        <translation>: the resistance may take at most half of its forward drop of </translation>
    </message>
    <message>
        <source> В при токе </source>
        <translation> V at the current of </translation>
    </message>
    <message>
        <source> А, иначе ток насыщения модели диода несоразмерно велик</source>
        <translation> A, otherwise the diode model&apos;s saturation current is out of all proportion</translation>
    </message>
    <message>
        <source>Трансформатор под заказ</source>
        <translation>Transformer to order</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLoader</name>
    <message>
        <source>Окно моделирования не загружено:</source>
        <translation>The simulation window was not loaded:</translation>
    </message>
</context>
<context>
    <name>SimulationWords</name>
    <message>
        <source>Среднее выходное напряжение, В</source>
        <translation>Mean output voltage, V</translation>
    </message>
    <message>
        <source>Размах пульсаций, В</source>
        <translation>Ripple, peak to peak, V</translation>
    </message>
    <message>
        <source>Наименьшее выходное напряжение, В</source>
        <translation>Lowest output voltage, V</translation>
    </message>
    <message>
        <source>Наибольшее выходное напряжение, В</source>
        <translation>Highest output voltage, V</translation>
    </message>
    <message>
        <source>Пиковый ток диода, А</source>
        <translation>Diode peak current, A</translation>
    </message>
    <message>
        <source>Средний ток диода, А</source>
        <translation>Diode mean current, A</translation>
    </message>
    <message>
        <source>Действующий ток диода, А</source>
        <translation>Diode RMS current, A</translation>
    </message>
    <message>
        <source>Обратное напряжение диода, В</source>
        <translation>Diode reverse voltage, V</translation>
    </message>
    <message>
        <source>Угол проводимости диода, °</source>
        <translation>Diode conduction angle, °</translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора, А</source>
        <translation>Capacitor ripple current, A</translation>
    </message>
    <message>
        <source>Ток вторичной обмотки, А</source>
        <translation>Secondary current, A</translation>
    </message>
    <message>
        <source>Мощность трансформатора, В·А</source>
        <translation>Transformer rating, V·A</translation>
    </message>
    <message>
        <source>Ёмкость для заданных пульсаций, мкФ</source>
        <translation>Capacitance for the ripple asked, µF</translation>
    </message>
    <message>
        <source>Стандартная ёмкость, мкФ</source>
        <translation>Standard capacitance, µF</translation>
    </message>
    <message>
        <source>Среднее напряжение отрицательного плеча, В</source>
        <translation>Negative rail mean voltage, V</translation>
    </message>
    <message>
        <source>Размах пульсаций отрицательного плеча, В</source>
        <translation>Negative rail ripple, peak to peak, V</translation>
    </message>
    <message>
        <source>Сеть −%1 %, C −%2 %</source>
        <translation>Mains −%1 %, C −%2 %</translation>
    </message>
    <message>
        <source>Сеть +%1 %, без нагрузки</source>
        <translation>Mains +%1 %, no load</translation>
    </message>
    <message>
        <source>Сеть +%1 %, нагрузка</source>
        <translation>Mains +%1 %, loaded</translation>
    </message>
    <message>
        <source>Крайние случаи</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>мостовой выпрямитель (четыре диода)</source>
        <translation>bridge rectifier (four diodes)</translation>
    </message>
    <message>
        <source>однополупериодный выпрямитель (один диод)</source>
        <translation>half-wave rectifier (one diode)</translation>
    </message>
    <message>
        <source>двухполупериодный выпрямитель со средней точкой (два диода)</source>
        <translation>centre-tapped full-wave rectifier (two diodes)</translation>
    </message>
    <message>
        <source>двуполярный выпрямитель ± (мост на обмотке со средней точкой)</source>
        <translation>dual ± rectifier (a bridge on a centre-tapped winding)</translation>
    </message>
    <message>
        <source>удвоитель напряжения (два диода, два конденсатора последовательно)</source>
        <translation>voltage doubler (two diodes, two capacitors in series)</translation>
    </message>
    <message>
        <source>фильтр: конденсатор</source>
        <translation>filter: capacitor</translation>
    </message>
    <message>
        <source>фильтр CRC: резистор %1 Ом, второй конденсатор %2 мкФ</source>
        <translation>CRC filter: resistor %1 Ω, second capacitor %2 µF</translation>
    </message>
    <message>
        <source>фильтр CLC: дроссель %1 мГн, %2 Ом, второй конденсатор %3 мкФ</source>
        <translation>CLC filter: choke %1 mH, %2 Ω, second capacitor %3 µF</translation>
    </message>
    <message>
        <source>фильтр LC (дроссель на входе): дроссель %1 мГн, %2 Ом</source>
        <translation>LC filter (choke input): choke %1 mH, %2 Ω</translation>
    </message>
    <message>
        <source>Размах пульсаций %1 В намного больше заданного %2 В.</source>
        <translation>The ripple of %1 V peak to peak is far above the %2 V asked.</translation>
    </message>
    <message>
        <source>Средний ток диода %1 А больше допустимого %2 А.</source>
        <translation>The diode mean current of %1 A is above the allowed %2 A.</translation>
    </message>
    <message>
        <source>Обратное напряжение диода %1 В больше допустимого %2 В.</source>
        <translation>The diode reverse voltage of %1 V is above the allowed %2 V.</translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора %1 А больше допустимого для него (около %2 А).</source>
        <translation>The capacitor ripple current of %1 A is above what it allows (about %2 A).</translation>
    </message>
    <message>
        <source>Напряжение на конденсаторе %1 В больше его номинального %2 В.</source>
        <translation>The capacitor voltage of %1 V is above its rated %2 V.</translation>
    </message>
    <message>
        <source>Среднее выходное напряжение %1 В намного ниже заданного %2 В: %3 % от него.</source>
        <translation>The mean output voltage of %1 V is far below the %2 V asked: %3 % of it.</translation>
    </message>
    <message>
        <source>При пониженном напряжении сети провал пульсаций %1 В ниже нужного стабилизатору %2 В (выход и падение напряжения): он выйдет из стабилизации.</source>
        <translation>At low mains the ripple trough of %1 V is below the %2 V the regulator needs (output and dropout): it will drop out of regulation.</translation>
    </message>
    <message>
        <source>При пониженном напряжении сети провал пульсаций %1 В ниже выходного напряжения стабилизатора %2 В: он выйдет из стабилизации.</source>
        <translation>At low mains the ripple trough of %1 V is below the regulator&apos;s output voltage of %2 V: it will drop out of regulation.</translation>
    </message>
    <message>
        <source>Ток нагрузки %1 А больше допустимого для стабилизатора %2 А.</source>
        <translation>The load current of %1 A is above the regulator&apos;s allowed %2 A.</translation>
    </message>
    <message>
        <source>Мощность на стабилизаторе %1 Вт не отвести никаким радиатором: даже идеальный позволяет не больше %2 Вт.</source>
        <translation>No heat sink can remove the regulator&apos;s %1 W: even an ideal one allows no more than %2 W.</translation>
    </message>
    <message>
        <source>Индуктивность дросселя %1 мГн меньше критической %2 мГн: ток дросселя прерывается, и выходное напряжение растёт при уменьшении нагрузки.</source>
        <translation>The choke inductance of %1 mH is below the critical %2 mH: the choke current stops, and the output voltage rises as the load falls.</translation>
    </message>
    <message>
        <source>С однополупериодным выпрямителем ток дросселя %1 мГн прерывается в каждом периоде при любой индуктивности: выходное напряжение зависит от нагрузки, как без дросселя.</source>
        <translation>With a half-wave rectifier the current of the %1 mH choke stops in every period at any inductance: the output voltage depends on the load as without a choke.</translation>
    </message>
    <message>
        <source>установившийся режим не найден: напряжение не повторяется от периода к периоду или ток диодов не сходится с током нагрузки, и цифры были бы неверны</source>
        <translation>no steady state found: the voltage does not repeat from period to period or the diode current does not settle to the load current, and the figures would be wrong</translation>
    </message>
    <message>
        <source>постоянные времени схемы намного меньше периода сети, и расчёт потребовал бы слишком много шагов; он остановлен</source>
        <translation>the circuit&apos;s time constants are far shorter than the mains period, and the calculation would take too many steps; it was stopped</translation>
    </message>
    <message>
        <source>нагрузка разряжает конденсатор удвоителя так глубоко, что второй диод открывается в том же полупериоде и заряжает его в обратную сторону: для такой нагрузки ёмкость удвоителя слишком мала</source>
        <translation>the load discharges the doubler&apos;s capacitor so deeply that the second diode conducts in the same half period and charges it the other way: the doubler&apos;s capacitance is too small for this load</translation>
    </message>
    <message>
        <source>в крайнем случае «%1»: %2</source>
        <translation>in the corner “%1”: %2</translation>
    </message>
    <message>
        <source>Схему не удалось промоделировать: %1</source>
        <translation>The circuit could not be simulated: %1</translation>
    </message>
    <message>
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>не достигается</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>Первый пик тока диодов, А</source>
        <translation>First diode current peak, A</translation>
    </message>
    <message>
        <source>I²t первого полупериода, А²·с</source>
        <translation>I²t of the first half period, A²·s</translation>
    </message>
    <message>
        <source>Время до 90 % выхода, мс</source>
        <translation>Time to 90 % of the output, ms</translation>
    </message>
    <message>
        <source>Ударный ток диода, А</source>
        <translation>Diode surge current, A</translation>
    </message>
    <message>
        <source>Термистор NTC холодный, Ом</source>
        <translation>NTC thermistor, cold, Ω</translation>
    </message>
    <message>
        <source>не нужен</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>Энергия в термисторе, Дж</source>
        <translation>Energy in the thermistor, J</translation>
    </message>
    <message>
        <source>Пик тока с термистором, А</source>
        <translation>Current peak with the thermistor, A</translation>
    </message>
    <message>
        <source>До 90 % с термистором, мс</source>
        <translation>To 90 % with the thermistor, ms</translation>
    </message>
    <message>
        <source>одна обмотка</source>
        <translation>one winding</translation>
    </message>
    <message>
        <source>две обмотки последовательно</source>
        <translation>two windings in series</translation>
    </message>
    <message>
        <source>две обмотки параллельно</source>
        <translation>two windings in parallel</translation>
    </message>
    <message>
        <source>две обмотки последовательно, средняя точка</source>
        <translation>two windings in series, centre tap</translation>
    </message>
    <message>
        <source>по паспорту</source>
        <translation>from the datasheet</translation>
    </message>
    <message>
        <source>по напряжению без нагрузки</source>
        <translation>from the no-load voltage</translation>
    </message>
    <message>
        <source>оценка по мощности</source>
        <translation>estimated from the power</translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Мощность, ВА</source>
        <translation>Rating, VA</translation>
    </message>
    <message>
        <source>Обмотки</source>
        <translation>Windings</translation>
    </message>
    <message>
        <source>Номинальное напряжение, В</source>
        <translation>Rated voltage, V</translation>
    </message>
    <message>
        <source>Номинальный ток, А</source>
        <translation>Rated current, A</translation>
    </message>
    <message>
        <source>Рост напряжения без нагрузки, %</source>
        <translation>No-load voltage rise, %</translation>
    </message>
    <message>
        <source>Действующий ток обмотки, А</source>
        <translation>Winding RMS current, A</translation>
    </message>
    <message>
        <source>Загрузка по мощности, %</source>
        <translation>Power loading, %</translation>
    </message>
    <message>
        <source>ВА обмотки на Вт нагрузки</source>
        <translation>Winding VA per load W</translation>
    </message>
    <message>
        <source>Среднее выходное напряжение с ним, В</source>
        <translation>Mean output voltage with it, V</translation>
    </message>
    <message>
        <source>Размах пульсаций с ним, В</source>
        <translation>Ripple with it, peak to peak, V</translation>
    </message>
    <message>
        <source>Трансформатор %1: %2 ВА, %3, %4 В; загрузка %5 %, ВА/Вт %6</source>
        <translation>Transformer %1: %2 VA, %3, %4 V; loading %5 %, VA/W %6</translation>
    </message>
    <message>
        <source>Ни один трансформатор из таблицы не подходит: нужно %1 В (до %2 В) и не меньше %3 ВА.</source>
        <translation>No transformer of the table fits: %1 V (up to %2 V) and at least %3 VA are needed.</translation>
    </message>
    <message>
        <source>С трансформатором %1 (%2 В) обмотка нагружена на %3 ВА при номинальных %4 ВА.</source>
        <translation>With the transformer %1 (%2 V) the winding carries %3 VA of its rated %4 VA.</translation>
    </message>
    <message>
        <source>Трансформатор %1 перегружен: %2 ВА при номинальных %3 ВА.</source>
        <translation>The transformer %1 is overloaded: %2 VA of its rated %3 VA.</translation>
    </message>
    <message>
        <source>Напряжение трансформатора %1 В ниже нужного %2 В.</source>
        <translation>The transformer voltage of %1 V is below the %2 V needed.</translation>
    </message>
    <message>
        <source>Для трансформатора %1 паспорт не даёт ни стабильности, ни напряжения без нагрузки: рост напряжения %2 % оценён по мощности.</source>
        <translation>For the transformer %1 the datasheet gives neither the regulation nor the no-load voltage: the voltage rise of %2 % is estimated from the power.</translation>
    </message>
    <message>
        <source>%1 (допустимо %2)</source>
        <translation>%1 (allowed %2)</translation>
    </message>
    <message>
        <source>невозможен</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>Стабилизатор</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>%1 на %2 В</source>
        <translation>%1 at %2 V</translation>
    </message>
    <message>
        <source>Падение напряжения стабилизатора, В</source>
        <translation>Regulator dropout, V</translation>
    </message>
    <message>
        <source>Запас в провале пульсаций, В</source>
        <translation>Headroom at the ripple trough, V</translation>
    </message>
    <message>
        <source>Наибольшее входное напряжение, В</source>
        <translation>Highest input voltage, V</translation>
    </message>
    <message>
        <source>Ток стабилизатора, А</source>
        <translation>Regulator current, A</translation>
    </message>
    <message>
        <source>Рассеиваемая мощность, Вт</source>
        <translation>Dissipated power, W</translation>
    </message>
    <message>
        <source>Радиатор при %1 °C, К/Вт</source>
        <translation>Heat sink at %1 °C, K/W</translation>
    </message>
    <message>
        <source>Нет вариантов</source>
        <translation>No options</translation>
    </message>
    <message>
        <source>В крайних случаях напряжение на конденсаторе доходит до %1 В, больше его номинального %2 В.</source>
        <translation>In the corners the capacitor voltage reaches %1 V, above its rated %2 V.</translation>
    </message>
    <message>
        <source>В крайних случаях обратное напряжение диода доходит до %1 В, больше допустимого %2 В.</source>
        <translation>In the corners the diode reverse voltage reaches %1 V, above the allowed %2 V.</translation>
    </message>
    <message>
        <source>Среднее выходное напряжение %1 В намного выше заданного %2 В: %3 % от него.</source>
        <translation>The mean output voltage of %1 V is far above the %2 V asked: %3 % of it.</translation>
    </message>
    <message>
        <source>В крайних случаях напряжение на входе стабилизатора доходит до %1 В, больше допустимого %2 В.</source>
        <translation>In the corners the regulator&apos;s input voltage reaches %1 V, above the allowed %2 V.</translation>
    </message>
    <message>
        <source>включение не удалось проследить до 90 % выходного напряжения: на это не хватило шагов, отведённых расчёту, — схема заряжается слишком много периодов сети</source>
        <translation>the switch-on could not be followed to 90 % of the output voltage: the steps allotted to the calculation did not suffice, the circuit charges over too many mains periods</translation>
    </message>
    <message>
        <source>Трансформатор из таблицы не подобран: схема даёт в среднем %1 В из заданных %2 В, и её ток ничего не говорит о нужной мощности.</source>
        <translation>No transformer from the table was chosen: the circuit gives a mean of %1 V of the %2 V asked, and its current says nothing about the rating needed.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Расчет выпрямителя</source>
        <translation>Rectifier Design</translation>
    </message>
    <message>
        <source>Кельмирон</source>
        <translation>Kelmiron</translation>
    </message>
    <message>
        <source>Свободное ПО · GNU GPL 3+</source>
        <translation>Free software · GNU GPL 3+</translation>
    </message>
    <message>
        <source>ноябрь 2005</source>
        <translation>November 2005</translation>
    </message>
    <message>
        <source>Расчет мостового выпрямителя по заданным параметрам</source>
        <translation>Designs a bridge rectifier to the given parameters</translation>
    </message>
    <message>
        <source>Дата разработки :</source>
        <translation>Developed :</translation>
    </message>
    <message>
        <source>Разработчик :</source>
        <translation>Developer :</translation>
    </message>
    <message>
        <source>DiodeCount</source>
        <translation>DiodeCount</translation>
    </message>
    <message>
        <source>Расчет основных характеристик мостового выпрямителя</source>
        <translation>Calculates the main figures of a bridge rectifier</translation>
    </message>
    <message>
        <source>Подбор выпрямительных диодов и емкости конденсатора</source>
        <translation>Chooses the rectifier diodes and the capacitance</translation>
    </message>
    <message>
        <source>Сохранение результатов расчета в файл</source>
        <translation>Saves the calculation results to a file</translation>
    </message>
    <message>
        <source>Количество известных типов диодов : </source>
        <translation>Known diode types : </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Входные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Напряжение на выходе выпрямителя (В) :</source>
        <translation>Rectifier output voltage (V) :</translation>
    </message>
    <message>
        <source>Ток на выходе выпрямителя (мА) :</source>
        <translation>Rectifier output current (mA) :</translation>
    </message>
    <message>
        <source>Амплитуда пульсаций (мВ) :</source>
        <translation>Ripple amplitude (mV) :</translation>
    </message>
    <message>
        <source>Напряжение на выходе выпрямителя</source>
        <translation>Rectifier output voltage</translation>
    </message>
    <message>
        <source>Ток на выходе выпрямителя</source>
        <translation>Rectifier output current</translation>
    </message>
    <message>
        <source>Амплитуда пульсаций</source>
        <translation>Ripple amplitude</translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation>Edit1</translation>
    </message>
    <message>
        <source>Edit2</source>
        <translation>Edit2</translation>
    </message>
    <message>
        <source>Edit3</source>
        <translation>Edit3</translation>
    </message>
    <message>
        <source> Результаты расчета </source>
        <translation> Calculation results </translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора</source>
        <translation>Transformer secondary voltage</translation>
    </message>
    <message>
        <source>Напр. на втор. обм. трансформ.  (В) :</source>
        <translation>Secondary voltage (V) :</translation>
    </message>
    <message>
        <source>Uent</source>
        <translation>Uent</translation>
    </message>
    <message>
        <source>Ток во вторичной обмотке трансформатора</source>
        <translation>Transformer secondary current</translation>
    </message>
    <message>
        <source>Ток во втор. обм. трансформ. (А) :</source>
        <translation>Secondary current (A) :</translation>
    </message>
    <message>
        <source>Ient</source>
        <translation>Ient</translation>
    </message>
    <message>
        <source>Мощность вторичной обмотки трансформатора</source>
        <translation>Transformer secondary power</translation>
    </message>
    <message>
        <source>Мощн. втор. обм. трансф-ра. (Вт) :</source>
        <translation>Secondary power (W) :</translation>
    </message>
    <message>
        <source>Ptr</source>
        <translation>Ptr</translation>
    </message>
    <message>
        <source> Диоды </source>
        <translation> Diodes </translation>
    </message>
    <message>
        <source>Минимальное обратное постоянное напряжение на диоде</source>
        <translation>Least DC reverse voltage of the diode</translation>
    </message>
    <message>
        <source>Обр. пост. напряжение (В) :</source>
        <translation>DC reverse voltage (V) :</translation>
    </message>
    <message>
        <source>Urev</source>
        <translation>Urev</translation>
    </message>
    <message>
        <source>Минимальный допустимый прямой средний ток</source>
        <translation>Least allowed average forward current</translation>
    </message>
    <message>
        <source>Допустимый прямой средний ток (А) :</source>
        <translation>Avg. forward current (A) :</translation>
    </message>
    <message>
        <source>Idir</source>
        <translation>Idir</translation>
    </message>
    <message>
        <source>Мощность, рассеиваемая на диоде</source>
        <translation>Power dissipated in the diode</translation>
    </message>
    <message>
        <source>Рассеиваемая мощность (Вт) :</source>
        <translation>Dissipated power (W) :</translation>
    </message>
    <message>
        <source>Pras</source>
        <translation>Pras</translation>
    </message>
    <message>
        <source>Мощность потерь на диодах</source>
        <translation>Power lost in the diodes</translation>
    </message>
    <message>
        <source>Мощность потерь на диодах (Вт) :</source>
        <translation>Diode power loss (W) :</translation>
    </message>
    <message>
        <source>Ppoter</source>
        <translation>Ppoter</translation>
    </message>
    <message>
        <source>Площадь теплоотвода для каждого диода</source>
        <translation>Heat sink area for each diode</translation>
    </message>
    <message>
        <source>Площадь теплоотвода (кв.см.) :</source>
        <translation>Heat sink area (sq cm) :</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>Тип диода :</source>
        <translation>Diode type :</translation>
    </message>
    <message>
        <source>Тип диода или диодной сборки</source>
        <translation>Type of the diode or diode assembly</translation>
    </message>
    <message>
        <source>Нет вариантов</source>
        <translation>No options</translation>
    </message>
    <message>
        <source>Прямое падение напряжения на диоде</source>
        <translation>Forward voltage drop of the diode</translation>
    </message>
    <message>
        <source>Прямое падение напряжения (В) :</source>
        <translation>Forward voltage drop (V) :</translation>
    </message>
    <message>
        <source>0,0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Максимальное постоянное обратное напряжение диода</source>
        <translation>Maximum DC reverse voltage of the diode</translation>
    </message>
    <message>
        <source>Макс. пост. обр. напряжение (В) :</source>
        <translation>Max. DC reverse voltage (V) :</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Средний прямой ток через диод</source>
        <translation>Average forward current through the diode</translation>
    </message>
    <message>
        <source>Средний прямой ток (А) :</source>
        <translation>Avg. forward current (A) :</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>Средний обратный ток через диод</source>
        <translation>Average reverse current through the diode</translation>
    </message>
    <message>
        <source>Средний обратный ток (мА) :</source>
        <translation>Avg. reverse current (mA) :</translation>
    </message>
    <message>
        <source>8888</source>
        <translation>8888</translation>
    </message>
    <message>
        <source>Конденсатор</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Емкость конденсатора фильтра</source>
        <translation>Filter capacitance</translation>
    </message>
    <message>
        <source>Емкость конденсатора (мкФ) :</source>
        <translation>Capacitance (µF) :</translation>
    </message>
    <message>
        <source>Ccond</source>
        <translation>Ccond</translation>
    </message>
    <message>
        <source>Минимальное рабочее напряжение конденсатора</source>
        <translation>Least working voltage of the capacitor</translation>
    </message>
    <message>
        <source>Рабочее напряжение (В) :</source>
        <translation>Working voltage (V) :</translation>
    </message>
    <message>
        <source>Ucond</source>
        <translation>Ucond</translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора (входе выпрямителя)</source>
        <translation>Transformer secondary voltage (rectifier input)</translation>
    </message>
    <message>
        <source>100.0 В</source>
        <translation>100.0 V</translation>
    </message>
    <message>
        <source>11.00 А</source>
        <translation>11.00 A</translation>
    </message>
    <message>
        <source>100.0 В </source>
        <translation>100.0 V </translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Рекомендуемый для установки конденсатор</source>
        <translation>Capacitor recommended for fitting</translation>
    </message>
    <message>
        <source>Cond</source>
        <translation>Cond</translation>
    </message>
    <message>
        <source>Нагрузка</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сглаживающий конденсатор</source>
        <translation>Smoothing capacitor</translation>
    </message>
    <message>
        <source>Выпрямитель (Диодный мост)</source>
        <translation>Rectifier (diode bridge)</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Проверить расчет…</source>
        <translation>Check the design…</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TimeChart</name>
    <message>
        <source>Напряжение, В</source>
        <translation>Voltage, V</translation>
    </message>
    <message>
        <source>Ток, А</source>
        <translation>Current, A</translation>
    </message>
</context>
<context>
    <name>TransformerOrderWords</name>
    <message>
        <source>шаг серии Breve TEZ по описаниям библиотеки KiCad</source>
        <translation>a step of the Breve TEZ series, from the KiCad library&apos;s descriptions</translation>
    </message>
    <message>
        <source>шаг ряда R10 по ISO 3, не ряд производителя</source>
        <translation>a step of the R10 series of ISO 3, not a maker&apos;s series</translation>
    </message>
    <message>
        <source>%1 В, %2 ВА (%3); без нагрузки около %4 В (рост %5 % — оценка модели по мощности); загрузка %6 %, ВА/Вт %7</source>
        <translation>%1 V, %2 VA (%3); no load about %4 V (a rise of %5 %, the model&apos;s estimate from the power); loading %6 %, VA/W %7</translation>
    </message>
</context>
<context>
    <name>dorvantel::SchematicView</name>
    <message>
        <source>%1 В</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>∞ Ом</source>
        <translation>∞ Ω</translation>
    </message>
    <message>
        <source>%1 Ом</source>
        <translation>%1 Ω</translation>
    </message>
    <message>
        <source>%1 мкФ</source>
        <translation>%1 µF</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 мГн</source>
        <translation>%1 mH</translation>
    </message>
    <message>
        <source>обмотка %1</source>
        <translation>winding %1</translation>
    </message>
    <message>
        <source>ESR %1</source>
        <translation>ESR %1</translation>
    </message>
    <message>
        <source>C %1</source>
        <translation>C %1</translation>
    </message>
    <message>
        <source>Rф %1</source>
        <translation>Rf %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>L %1</translation>
    </message>
    <message>
        <source>Rн %1</source>
        <translation>RL %1</translation>
    </message>
</context>
<context>
    <name>dorvantel::SimulationWindow</name>
    <message>
        <source>Проверка расчета</source>
        <translation>Design check</translation>
    </message>
    <message>
        <source>Мост</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Однополупериодный</source>
        <translation>Half-wave</translation>
    </message>
    <message>
        <source>Со средней точкой</source>
        <translation>Centre tap</translation>
    </message>
    <message>
        <source>Двуполярный ±</source>
        <translation>Dual ±</translation>
    </message>
    <message>
        <source>Удвоитель</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
    <message>
        <source>Выходное напряжение, В</source>
        <translation>Output voltage, V</translation>
    </message>
    <message>
        <source>Отрицательное плечо, В</source>
        <translation>Negative rail, V</translation>
    </message>
    <message>
        <source>Ток диода, А</source>
        <translation>Diode current, A</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Time, ms</translation>
    </message>
    <message>
        <source>Установившийся режим</source>
        <translation>Steady state</translation>
    </message>
    <message>
        <source>Включение</source>
        <translation>Switch-on</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Сеть 50 Гц</source>
        <translation>Mains 50 Hz</translation>
    </message>
    <message>
        <source>Сеть 60 Гц</source>
        <translation>Mains 60 Hz</translation>
    </message>
    <message>
        <source>Выпрямитель моделируемой схемы</source>
        <translation>Rectifier of the simulated circuit</translation>
    </message>
    <message>
        <source>Фильтр %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Фильтр после выпрямителя; его детали оцениваются по правилам справки</source>
        <translation>Filter after the rectifier; its parts are estimated by the rules of the help</translation>
    </message>
    <message>
        <source>Стабилизатор: нет</source>
        <translation>Regulator: none</translation>
    </message>
    <message>
        <source>Стабилизатор: %1</source>
        <translation>Regulator: %1</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Выходное напряжение регулируемого стабилизатора</source>
        <translation>Output voltage of the adjustable regulator</translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Сохранить форму (CSV)…</source>
        <translation>Save waveform (CSV)…</translation>
    </message>
    <message>
        <source>Схема для SPICE…</source>
        <translation>SPICE netlist…</translation>
    </message>
    <message>
        <source>Крайний случай</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>С ним: выход %1 В, пульсации %2 В</source>
        <translation>With it: output %1 V, ripple %2 V</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Сохранить форму</source>
        <translation>Save waveform</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Схема для SPICE</source>
        <translation>SPICE netlist</translation>
    </message>
    <message>
        <source>Схема SPICE (*.cir)</source>
        <translation>SPICE netlist (*.cir)</translation>
    </message>
    <message>
        <source>Трансформатор под заказ: %1</source>
        <translation>Transformer to order: %1</translation>
    </message>
</context>
<context>
    <name>dorvantel::SwitchOnView</name>
    <message>
        <source>Выход, В</source>
        <translation>Output, V</translation>
    </message>
    <message>
        <source>Ток диодов, А</source>
        <translation>Diode current, A</translation>
    </message>
    <message>
        <source>С термистором, А</source>
        <translation>With thermistor, A</translation>
    </message>
    <message>
        <source>Время от включения, мс</source>
        <translation>Time from switch-on, ms</translation>
    </message>
</context>
</TS>
