<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Arguments</name>
    <message>
        <source>Аргументы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт выпрямителя с мостом и сглаживающим конденсатором: те же расчёты, что в окне
программы, для заданных выходного напряжения, тока нагрузки и амплитуды пульсаций.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: этот параметр задаётся без значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: не задано значение параметра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>командная строка не разобрана (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [ПАРАМЕТРЫ] VOLTS MILLIAMPS MILLIVOLTS
  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>частота сети, Гц (по умолчанию 50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>частота сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление обмотки, Ом (вместо оценки по мощности)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление обмотки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номинальное (при полной нагрузке) напряжение вторичной обмотки, В (вместо Uent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номинальное напряжение вторичной обмотки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки без нагрузки, В (вместо оценки по мощности)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки без нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESR конденсатора, Ом (вместо оценки по ёмкости)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESR конденсатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ёмкость, мкФ (вместо выбранной в расчёте)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ёмкость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коэффициент неидеальности диода (вместо 1,8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коэффициент неидеальности диода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>последовательное сопротивление диода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --filter crc: резистор фильтра, Ом (вместо 5 % сопротивления нагрузки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление резистора фильтра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --filter crc или clc: второй конденсатор, мкФ (вместо равного первому)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ёмкость второго конденсатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --filter lc или clc: дроссель, мГн (вместо двойной критической индуктивности
для lc, делящего пульсации в 10 раз для clc; вверх по ряду E6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>индуктивность дросселя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мГн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --filter lc или clc: обмотка дросселя, Ом (вместо 3 % сопротивления нагрузки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление дросселя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПАРАМЕТРЫ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>показать эту справку и завершиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>показать версию программы и завершиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>каталог диодов FILE (по умолчанию </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> из текущей папки,
а если его там нет — из папки данных программы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>десятичный разделитель SEP, &quot;.&quot; или &quot;,&quot; (по умолчанию —
из региональных настроек: LC_ALL, LC_NUMERIC, LANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>записать результат в FILE вместо стандартного вывода;
файл заменяется целиком или не меняется вовсе, устройство
или канал получает данные напрямую (читателя канала
программа ждёт); /dev/stdout, /dev/fd/N — в открытый
дескриптор как есть (&gt;&gt; дописывает); &quot;-&quot; — стандартный вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все поля главного окна объектом JSON вместо отчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбрать N-й (с 1) тип диода в списке подходящих, как это
сделал бы пользователь, и вывести результат после выбора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>только загрузить и проверить каталог и вывести сообщения,
которые показало бы окно; аргументы не нужны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кодировка отчёта ENC: cp1251 (байты файла окна, строки через
CR LF) или utf-8 (строки через LF); по умолчанию utf-8, если
стандартный вывод — терминал, иначе cp1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>язык сообщений, справки и отчёта LANG: ru или en
(по умолчанию — язык рабочего стола: LANGUAGE, LC_ALL,
LC_MESSAGES, LANG; русский, если перевода на него нет)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (по умолчанию —
число ядер процессора); вывод от N не зависит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проверить расчёт моделированием во времени: установившиеся
напряжение, пульсации и токи (с --json — объектом JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --netlist: схема включения — сеть включается на пике ЭДС,
конденсатор пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate: ток включения, под который подбирается
термистор NTC, А (по умолчанию — ударный ток диода)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate: стандартный трансформатор — auto (по умолчанию,
когда есть transformers.csv) выбирает наименьший подходящий,
NAME — тип из таблицы, none — без выбора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --netlist: фильтр — c (конденсатор, по умолчанию),
crc (конденсатор, резистор, второй конденсатор),
clc (конденсатор, дроссель, второй конденсатор),
lc (дроссель на входе, затем конденсатор)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выходное напряжение регулируемого стабилизатора, В
(для них обязательно), в пределах его диапазона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,
от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> задаётся числом от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>знак &quot;+&quot; не пишется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число слишком близко к нулю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число слишком велико по модулю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше наименьшего допустимого </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше наибольшего допустимого </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — фильтр задаётся одним из слов: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — выпрямитель задаётся одним из слов: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — задаётся числом процентов от 0 до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — номер типа диода в списке задаётся целым числом от 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — число потоков задаётся целым числом от 1 до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — кодировка отчёта задаётся как cp1251 или utf-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — язык задаётся как ru или en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — десятичный разделитель задаётся как &quot;.&quot; или &quot;,&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: лишний аргумент; задаются три: VOLTS MILLIAMPS MILLIVOLTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulator: имя стабилизатора не задано; список: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выходное напряжение стабилизатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>температура воздуха</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не моделируется после удвоителя напряжения (--topology doubler): вход у удвоителя ёмкостный — его пара конденсаторов (--filter c, crc или clc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--filter-ohm задаётся только с --filter crc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--second-capacitance-uf задаётся только с --filter crc или clc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> задаётся только с --filter lc или clc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--switch-on: схема включения выводится только с --netlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--surge-limit-A задаётся только с --simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предел первого пика тока при включении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformer задаётся только с --simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformer: задаётся auto, none или тип из таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--simulate и --netlist: задаётся что-то одно — цифры моделирования или схема для SPICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; --simulate и --netlist с ним не задаются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--netlist: схема выводится текстом, без --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; VOLTS MILLIAMPS MILLIVOLTS с ним не задаются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLTS MILLIAMPS MILLIVOLTS: не хватает аргументов (нет </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>); задаются </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, или только --check-catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: моделируется один расчёт, а не диапазон FROM:TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — тип диода выбирается только в одном расчёте, а не в диапазоне FROM:TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — кодировка выбирается только для отчёта; JSON, CSV и вывод моделирования всегда в UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--values: числовые столбцы добавляются к таблице CSV диапазона FROM:TO; отчёт одного расчёта их не содержит (числа одного расчёта — в &quot;values&quot; вывода --json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — ни один тип диода не подходит, выбрать нечего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — подходящих типов диодов </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, номер задаётся от 1 до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>последовательное сопротивление диода, Ом (вместо 0,2 Upad / Ipr;
не больше 0,5 Upad / Ipr диода расчёта)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавить к таблице CSV диапазона (без --json) числовые столбцы —
те же числа, что в объекте &quot;values&quot; JSON (см. ниже)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>считать диапазон FROM:TO в N потоков, от 1 до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вывести схему для SPICE (ngspice) вместо отчёта;
числа в ней — с точкой, -s с ним не задаётся</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --netlist: записать в FILE форму
напряжений и токов за три периода сети (CSV), когда
расчёт удался: при ошибке файл не создаётся и не меняется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate: конденсаторы из таблицы capacitors.csv — auto
(по умолчанию) выбирает наименьшие по объёму, PART — тип из таблицы
(регистр букв не важен, достаточно начала или номера), none — без выбора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: неизвестный параметр; допустимы </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulated-V задаётся только вместе с --regulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--separator: схема для SPICE и её форма (--waveform) пишут числа с точкой; с --netlist разделитель не задаётся</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check-catalog: только проверяет каталог; --json, --pick, --output, --encoding, --values и --jobs с ним не задаются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulator list: выводит только список стабилизаторов; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> с ним не задаются (допустим только -s/--separator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacitor задаётся только с --simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacitor: задаётся auto, none или тип из таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacitors: не задано имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--values: числовые столбцы добавляются только к таблице CSV; в JSON числа всегда есть — в объекте &quot;values&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, а у --simulate свои ключи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs: в несколько потоков считается только диапазон FROM:TO; один расчёт идёт в одном потоке</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: отклонение напряжения сети
в обе стороны, % (по умолчанию 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: отклонение ёмкости вниз, %
(по умолчанию 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подобрать схему, которая выполняет все требования во всех
крайних случаях: выпрямитель, фильтр, трансформатор, диоды,
конденсаторы (с --json — объектом JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: своя таблица конденсаторов вместо
capacitors.csv (те же столбцы; правила серий — из capacitor_series.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: своя таблица трансформаторов
вместо transformers.csv (те же столбцы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --netlist: выпрямитель — bridge (мост, по умолчанию),
half-wave (один диод), centre-tap (два диода, обмотка со средней точкой),
dual (± два плеча: мост на обмотке со средней точкой),
doubler (удвоитель напряжения: два диода, два конденсатора);
с --propose — только dual: подобрать ± два плеча</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: стабилизатор после конденсатора —
NAME из таблицы regulators.csv; с --propose ещё auto —
стабилизатор таблицы на заданное напряжение;
&quot;--regulator list&quot; — список стабилизаторов
(из других параметров с ним задаётся только -s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с --simulate или --propose: температура воздуха у радиатора
стабилизатора и у конденсаторов (их срок службы), °C
(по умолчанию 40), от -40 до 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: с --propose не задаётся — подбор сам выбирает выпрямитель, фильтр и части схемы; с ним задаются --mains-hz, --mains-tolerance, --capacitor-tolerance, --ambient-C, --regulator, --regulated-V, --topology dual, --capacitors, --transformers, --json, -o, -s, -c и --lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: с --propose задаётся только dual (± два плеча); выпрямитель подбор выбирает сам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ambient-C задаётся только с --simulate или --propose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulator задаётся только с --simulate или --propose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulator auto задаётся только с --propose; с --simulate — имя стабилизатора из таблицы, список: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--regulated-V: с --regulator auto не задаётся — auto берёт стабилизатор на постоянное напряжение, равное заданному</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> задаётся только с --simulate или --propose: отклонения сети и ёмкости моделируются в их углах, схема для SPICE — номинальная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacitors задаётся только с --simulate или --propose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformers задаётся только с --simulate или --propose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformers: не задано имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformers: с --transformer none таблица трансформаторов не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--waveform, --mains-hz и параметры модели задаются только с --simulate или --netlist (--mains-hz и --topology dual — ещё с --propose)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--propose: схема подбирается для одного расчёта, а не для диапазона FROM:TO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapacitorOutput</name>
    <message>
        <source>--capacitor: таблица </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; — нет в таблице </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; задаётся auto, none или тип из неё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Конденсаторы из таблицы:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapacitorWords</name>
    <message>
        <source>Второй конденсатор (на каждое плечо)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Второй конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конденсатор фильтра (на каждое плечо)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конденсаторы фильтра (каждый из двух)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конденсатор фильтра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>срок службы %1 ч при %2 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>срок службы неизвестен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А на каждый при допустимых %7 А на %8 Гц; ESR %9 Ом; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А при допустимых %7 А на %8 Гц; ESR %9 Ом; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не подобран: нужно %1 мкФ, не ниже %2 В, ток пульсаций %3 А на %4 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: с трансформатором ток пульсаций %2 А на каждый больше допустимого %3 А; возьмите больше конденсаторов параллельно или с большим допустимым током.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ни один конденсатор из таблицы не выдерживает %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: даже %2 параллельно ни одного конденсатора из таблицы на %3 В не дают %4 мкФ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ни один конденсатор из таблицы на %2 В и %3 мкФ (до %4 параллельно) не выдерживает ток пульсаций %5 А на %6 Гц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: напряжение %2 В больше номинального %3 В у %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 дают %3 мкФ, а нужно %4 мкФ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ток пульсаций %2 А на каждый больше допустимого %3 А.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: срок службы пересчитан по правилу производителей (вдвое на каждые 10 °C ниже %2 °C) и верен, пока ток пульсаций не больше допустимого.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: таблица серии %2 начинается с %3 Гц; допустимый ток на %4 Гц уменьшен пропорционально корню из частоты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: у %2 производитель не даёт tg δ; ESR оценено по tg δ %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogWords</name>
    <message>
        <source>Файл %1 содержит неправильные данные.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись %1 (строка %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прямого падения напряжения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прямого тока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратного тока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратного напряжения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символические ссылки на этом пути замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на вход в папку на этом пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка системы %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: это %2, а не обычный файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения файла %1: файл прочитан не полностью.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл длиннее %1 байт: столько не занимают даже %2 записей.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: имя типа диода «%2…» длиннее %3 байт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: имя типа диода содержит нулевой байт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Типов диодов больше %1: запись %2 (%3, строка %4) не помещается в таблицу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: «%3» на месте %4 не является числом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком велико.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком близко к нулю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1  был изменен.
Минимальное количество типов диодов должно быть не менее %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: каталог &quot;%2&quot; отклонён:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог &quot;%1&quot; отклонён: %2 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>типа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>типов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог &quot;%1&quot;: %2 %3 диодов, ошибок нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотрены папки:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Справка: %1 --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: лишний аргумент; программа работает в окне и аргументов не принимает</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не задан язык: ru или en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; — язык задаётся как ru или en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неизвестный параметр; допустимы -h/--help, --lang и --version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: нет дисплея: окну программы нужен сеанс X11 или Wayland (не заданы DISPLAY и WAYLAND_DISPLAY)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не удалось открыть дисплей (%2): окну программы нужен работающий сеанс X11 или Wayland
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldNumbers</name>
    <message>
        <source>выходное напряжение, В (Edit1, VOLTS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ток нагрузки, мА (Edit2, MILLIAMPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>амплитуда пульсаций, мВ (Edit3, MILLIVOLTS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>напряжение вторичной обмотки трансформатора, В (Uent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ток вторичной обмотки трансформатора, А (Ient)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мощность вторичной обмотки трансформатора, Вт (Ptr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратное напряжение, которое должны выдерживать диоды, В (Urev)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прямой ток, который должны выдерживать диоды, А (Idir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число подходящих типов диодов (пунктов списка diodsel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прямое падение напряжения выбранного типа, В (Upad; -1 — нет в каталоге)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наибольшее обратное напряжение выбранного типа, В (Uobr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>средний прямой ток выбранного типа, А (Ipr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратный ток выбранного типа, мА (Iobr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мощность, рассеиваемая на одном диоде, Вт (Pras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мощность потерь на диодах, Вт (Ppoter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>площадь теплоотвода каждого диода, кв. см (Cool)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ёмкость конденсатора фильтра, не менее, мкФ (Ccond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рабочее напряжение конденсатора, не менее, В (Ucond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ёмкость стандартного конденсатора, мкФ (Cond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рабочее напряжение стандартного конденсатора, В (Cond)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Нет вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не менее </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мкФ х </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDetailsInRussian</name>
    <message>
        <source>%1 КБ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTypeWords</name>
    <message>
        <source>Папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестно</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Файл справки %1 не найден.
Искали в папках:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет программы для просмотра справки %1.
Файлы CHM открывает, например, программа xchm (пакет xchm).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputRange</name>
    <message>
        <source>от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> задаётся </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> с шагом </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, кратно </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается одно значение или диапазон FROM:TO с одним двоеточием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начало диапазона </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не подходит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конец диапазона </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начало диапазона больше его конца (FROM:TO, FROM не больше TO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выходное напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ток нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>амплитуда пульсаций</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>пустое имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папки </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по этому пути находится папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символические ссылки замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это блочное устройство (диск), запись стёрла бы его содержимое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет права записать этот файл или создать его в папке </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске или устройстве нет места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл превысил допустимый размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>канал никто не читает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>читавшая программа закрыла канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дескриптор </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не открыт для записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка файловой системы (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат выведен не полностью.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не записано.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>записать </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вывести результат в стандартный вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartsWords</name>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не больше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 вне допустимого: %2 и %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>напряжение без нагрузки %1 не выше напряжения под нагрузкой %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто, а стабилизатору на постоянное напряжение оно нужно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задано у стабилизатора на постоянное напряжение, у которого есть только output_V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задано у регулируемого стабилизатора, у которого есть только диапазон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто, а регулируемому стабилизатору оно нужно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не больше нижней границы %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто, и %1 тоже: нужно одно из двух</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задано вместе с %1: паспорт даёт одно из двух</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dropout_V, dropout_at_A и dropout_is задаются только вместе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не больше выходного напряжения %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 больше верхней границы %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ссылки на этом пути замыкаются в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на вход в папку на этом пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не открывается: ошибка системы %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не читается: ошибка системы %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 байт: это не таблица деталей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл пуст, нет даже заголовка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заголовок не тот: нужны столбцы %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка кончается одним знаком CR: строки должны кончаться LF или CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пустая строка между строками таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, а в заголовке %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кавычка, открытая здесь, не закрыта до конца файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байты не в кодировке UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нулевой байт в тексте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто, а каждой строке это нужно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не число: %1 (числа пишутся с точкой, без степени)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не одно из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пробелы по краям: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 уже есть в строке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблица трансформаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблица стабилизаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблица ударных токов диодов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблица конденсаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблица правил серий конденсаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, строка %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, столбец %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>первичная обмотка на %1 В, а сеть %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по её цифрам сопротивление обмотки %1 Ом, а модель принимает от %2 до %3 Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по её цифрам напряжение без нагрузки %1 В, а модель принимает от %2 до %3 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» не предлагается: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» подходит к нескольким: %2; задайте имя точнее</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source> из </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> строк/с, ещё </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProposalWords</name>
    <message>
        <source>Среднее выходное напряжение при номинальной сети, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда пульсаций при пониженной сети и наименьшей ёмкости, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Провал на входе стабилизатора при пониженной сети, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Входное напряжение стабилизатора при повышенной сети без нагрузки, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток стабилизатора, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее напряжение на конденсаторе, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора при повышенной сети, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратное напряжение диода, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний ток диода при повышенной сети, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пик тока диода при включении, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность трансформатора, ВА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моделирование схемы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее напряжение на втором конденсаторе, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток пульсаций второго конденсатора при повышенной сети, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не более %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не менее %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3) — %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конденсатора меньше в серии нет, и он один</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вторичной обмотки ниже нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конденсатор %1 тоже проходит все требования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вторичная обмотка %1 тоже проходит все требования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конденсатор %1 не проходит по требованию «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вторичная обмотка %1 не проходит по требованию «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конденсатор %1 не проходит по требованию «%2»: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вторичная обмотка %1 не проходит по требованию «%2»: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связывает: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предложение: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни один вариант не проходит: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ближе всех к требованиям: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подбор: %1 В, %2 мА, пульсации %3 мВ; сеть %4 Гц ± %5 %, ёмкость −%6 %, воздух %7 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без стабилизатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стабилизатор %1 на %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ударный ток %1 А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ударный ток неизвестен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диоды: %1 × %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диод: %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор под заказ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дроссель под заказ: %1 мГн, ток %2 А, сопротивление обмотки не более %3 Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резистор фильтра: %1 Ом, около %2 Вт при полной нагрузке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термистор NTC: %1 Ом в холодном состоянии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термистор NTC: %1 Ом в холодном состоянии, энергия включения %2 Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без радиатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>радиатор не более %1 К/Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>радиатора, который удержал бы его, нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стабилизатор: %1 на %2 В, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Потери при номинальной сети: %1 Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объём конденсаторов: %1 мм³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LC (дроссель на входе)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, фильтр %2: проходит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, фильтр %2: не проходит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, фильтр %2: не проходит — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Граница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Испробованы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице стабилизаторов нет стабилизатора на %1 В: схема подобрана без стабилизатора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность на стабилизаторе, которую отводит радиатор, Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ёмкость, которую дают конденсаторы таблицы, мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний ток, который выдерживает тип диода из каталога, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность трансформатора из таблицы или под заказ, ВА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ёмкость, которую дают конденсаторы таблицы на втором месте, мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на %1 В ниже</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegulatorOutput</name>
    <message>
        <source>таблица стабилизаторов </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, регулируемый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, с малым падением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — такого стабилизатора нет в таблице </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; список: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — стабилизатор на постоянное напряжение </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В; --regulated-V задаётся только для регулируемых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: стабилизатор регулируемый; задайте его выходное напряжение </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В вне диапазона </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Нет вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип	U пр.	U обр.	I пр.	I обр.	P раc.	P пот.	S тепл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U пр. - прямое падение напряжение (В)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U обр. - максимальное обратное напряжение (В)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I пр. - средний прямой ток через диод (А)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I обр. - средний обратный ток через диод (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P рас. - мощность, рассеиваемая на диоде (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P пот. - мощность потерь на диодах (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S тепл. - площадь теплоотвода (кв см)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Входные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение питания нагрузки :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток, потребляемый нагрузкой :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда пульсаций выпрямленного напряжения :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток во вторичной обмотке трансформатора :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность вторичной обмотки трансформатора :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диоды :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимое обратное постоянное напряжение на диодах :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимый прямой ток на диодах :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендуемые типы диодов :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конденсатор :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Емкость конденсатора фильтра : не менее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочее напряжение конденсатора :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант используемого конденсатора :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>Не удалось сохранить отчет в файл
%1
Причина: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportProgram</name>
    <message>
        <source>внутренняя ошибка, расчёт прерван</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не хватило памяти, расчёт прерван</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расчёт прерван: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Текстовый файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>не указано имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папка не существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — файл, а не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по этому пути находится папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символические ссылки на этом пути замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по этому пути находится диск, запись стерла бы его содержимое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку или в этот файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске или устройстве не осталось места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл превысил допустимый размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это канал, из которого никакая программа не читает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>программа, читавшая канал, закрыла его до конца отчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дескриптор %1 не открыт для записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание программы, читающей канал…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationOutput</name>
    <message>
        <source>Показатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моделирование: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мА, пульсации </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мВ; диод </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; конденсатор </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мкФ; сеть </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Гц
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель: вторичная обмотка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В при </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А, без нагрузки </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В; обмотка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ом, ESR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ом, нагрузка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ом, диод Is = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А, n = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ом

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Внимание: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Включение (сеть на пике ЭДС, конденсатор пуст):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformer: таблица </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; — нет в таблице </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; задаётся auto, none или тип из неё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--transformer: у &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; одна вторичная обмотка, а выпрямителю со средней точкой нужны две</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Трансформатор из таблицы:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--secondary-open-v: напряжение без нагрузки ниже номинального </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В; задайте его не ниже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без типа из каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не более </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ом для диода </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: сопротивление может взять не больше половины его прямого падения </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В при токе </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А, иначе ток насыщения модели диода несоразмерно велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор под заказ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationWindowLoader</name>
    <message>
        <source>Окно моделирования не загружено:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationWords</name>
    <message>
        <source>Среднее выходное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах пульсаций, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименьшее выходное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее выходное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пиковый ток диода, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний ток диода, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий ток диода, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратное напряжение диода, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол проводимости диода, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток вторичной обмотки, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность трансформатора, В·А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ёмкость для заданных пульсаций, мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандартная ёмкость, мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть −%1 %, C −%2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть +%1 %, без нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть +%1 %, нагрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крайние случаи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах пульсаций %1 В намного больше заданного %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний ток диода %1 А больше допустимого %2 А.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратное напряжение диода %1 В больше допустимого %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток пульсаций конденсатора %1 А больше допустимого для него (около %2 А).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на конденсаторе %1 В больше его номинального %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее выходное напряжение %1 В намного ниже заданного %2 В: %3 % от него.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>установившийся режим не найден: напряжение не повторяется от периода к периоду или ток диодов не сходится с током нагрузки, и цифры были бы неверны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>постоянные времени схемы намного меньше периода сети, и расчёт потребовал бы слишком много шагов; он остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схему не удалось промоделировать: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не достигается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первый пик тока диодов, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I²t первого полупериода, А²·с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время до 90 % выхода, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ударный ток диода, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термистор NTC холодный, Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не нужен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия в термисторе, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пик тока с термистором, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>До 90 % с термистором, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При пониженном напряжении сети провал пульсаций %1 В ниже нужного стабилизатору %2 В (выход и падение напряжения): он выйдет из стабилизации.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При пониженном напряжении сети провал пульсаций %1 В ниже выходного напряжения стабилизатора %2 В: он выйдет из стабилизации.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток нагрузки %1 А больше допустимого для стабилизатора %2 А.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность на стабилизаторе %1 Вт не отвести никаким радиатором: даже идеальный позволяет не больше %2 Вт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (допустимо %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>невозможен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стабилизатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 на %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Падение напряжения стабилизатора, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запас в провале пульсаций, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее входное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток стабилизатора, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассеиваемая мощность, Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Радиатор при %1 °C, К/Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мостовой выпрямитель (четыре диода)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>однополупериодный выпрямитель (один диод)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двухполупериодный выпрямитель со средней точкой (два диода)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одна обмотка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>две обмотки последовательно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>две обмотки параллельно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по паспорту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по напряжению без нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оценка по мощности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность, ВА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмотки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номинальное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номинальный ток, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рост напряжения без нагрузки, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий ток обмотки, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка по мощности, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВА обмотки на Вт нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее выходное напряжение с ним, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах пульсаций с ним, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор %1: %2 ВА, %3, %4 В; загрузка %5 %, ВА/Вт %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни один трансформатор из таблицы не подходит: нужно %1 В (до %2 В) и не меньше %3 ВА.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С трансформатором %1 (%2 В) обмотка нагружена на %3 ВА при номинальных %4 ВА.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор %1 перегружен: %2 ВА при номинальных %3 ВА.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение трансформатора %1 В ниже нужного %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для трансформатора %1 паспорт не даёт ни стабильности, ни напряжения без нагрузки: рост напряжения %2 % оценён по мощности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>две обмотки последовательно, средняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фильтр: конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фильтр CRC: резистор %1 Ом, второй конденсатор %2 мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее напряжение отрицательного плеча, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах пульсаций отрицательного плеча, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двуполярный выпрямитель ± (мост на обмотке со средней точкой)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удвоитель напряжения (два диода, два конденсатора последовательно)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нагрузка разряжает конденсатор удвоителя так глубоко, что второй диод открывается в том же полупериоде и заряжает его в обратную сторону: для такой нагрузки ёмкость удвоителя слишком мала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фильтр CLC: дроссель %1 мГн, %2 Ом, второй конденсатор %3 мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фильтр LC (дроссель на входе): дроссель %1 мГн, %2 Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индуктивность дросселя %1 мГн меньше критической %2 мГн: ток дросселя прерывается, и выходное напряжение растёт при уменьшении нагрузки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С однополупериодным выпрямителем ток дросселя %1 мГн прерывается в каждом периоде при любой индуктивности: выходное напряжение зависит от нагрузки, как без дросселя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в крайнем случае «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В крайних случаях напряжение на конденсаторе доходит до %1 В, больше его номинального %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В крайних случаях обратное напряжение диода доходит до %1 В, больше допустимого %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее выходное напряжение %1 В намного выше заданного %2 В: %3 % от него.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В крайних случаях напряжение на входе стабилизатора доходит до %1 В, больше допустимого %2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>включение не удалось проследить до 90 % выходного напряжения: на это не хватило шагов, отведённых расчёту, — схема заряжается слишком много периодов сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор из таблицы не подобран: схема даёт в среднем %1 В из заданных %2 В, и её ток ничего не говорит о нужной мощности.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет выпрямителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кельмирон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободное ПО · GNU GPL 3+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ноябрь 2005</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет мостового выпрямителя по заданным параметрам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата разработки :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разработчик :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiodeCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет основных характеристик мостового выпрямителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подбор выпрямительных диодов и емкости конденсатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение результатов расчета в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество известных типов диодов : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Входные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на выходе выпрямителя (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток на выходе выпрямителя (мА) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда пульсаций (мВ) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на выходе выпрямителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток на выходе выпрямителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда пульсаций</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Результаты расчета </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напр. на втор. обм. трансформ.  (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток во вторичной обмотке трансформатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток во втор. обм. трансформ. (А) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность вторичной обмотки трансформатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощн. втор. обм. трансф-ра. (Вт) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ptr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Диоды </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальное обратное постоянное напряжение на диоде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обр. пост. напряжение (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальный допустимый прямой средний ток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимый прямой средний ток (А) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность, рассеиваемая на диоде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассеиваемая мощность (Вт) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность потерь на диодах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мощность потерь на диодах (Вт) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ppoter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площадь теплоотвода для каждого диода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площадь теплоотвода (кв.см.) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип диода :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип диода или диодной сборки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямое падение напряжения на диоде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямое падение напряжения (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальное постоянное обратное напряжение диода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. пост. обр. напряжение (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний прямой ток через диод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний прямой ток (А) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний обратный ток через диод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средний обратный ток (мА) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8888</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Емкость конденсатора фильтра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Емкость конденсатора (мкФ) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ccond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальное рабочее напряжение конденсатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочее напряжение (В) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ucond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение на вторичной обмотке трансформатора (входе выпрямителя)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100.0 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11.00 А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100.0 В </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендуемый для установки конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нагрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживающий конденсатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выпрямитель (Диодный мост)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить расчет…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeChart</name>
    <message>
        <source>Напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток, А</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransformerOrderWords</name>
    <message>
        <source>шаг серии Breve TEZ по описаниям библиотеки KiCad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг ряда R10 по ISO 3, не ряд производителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 В, %2 ВА (%3); без нагрузки около %4 В (рост %5 % — оценка модели по мощности); загрузка %6 %, ВА/Вт %7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dorvantel::SchematicView</name>
    <message>
        <source>%1 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>∞ Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обмотка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESR %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rн %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rф %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 мГн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dorvantel::SimulationWindow</name>
    <message>
        <source>Проверка расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходное напряжение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток диода, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть 50 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть 60 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить форму (CSV)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема для SPICE…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить форму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема для SPICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема SPICE (*.cir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крайний случай</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установившийся режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стабилизатор: нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стабилизатор: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходное напряжение регулируемого стабилизатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С ним: выход %1 В, пульсации %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мост</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Однополупериодный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со средней точкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выпрямитель моделируемой схемы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двуполярный ±</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отрицательное плечо, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удвоитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр после выпрямителя; его детали оцениваются по правилам справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор под заказ: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dorvantel::SwitchOnView</name>
    <message>
        <source>Выход, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток диодов, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С термистором, А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время от включения, мс</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
