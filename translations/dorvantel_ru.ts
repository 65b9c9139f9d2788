<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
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
    <message>
        <source>не подобран: нужно %1 мкФ, не ниже %2 В, ток пульсаций %3 А на %4 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: с трансформатором ток пульсаций %2 А на каждый больше допустимого %3 А; возьмите больше конденсаторов параллельно или с большим допустимым током.</source>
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
        <source>Использование: %1 [ПАРАМЕТР]

Расчёт выпрямителя с мостом и сглаживающим конденсатором в окне: трансформатор,
диоды и конденсатор для заданных выходного напряжения, тока нагрузки и амплитуды
пульсаций. Те же расчёты из командной строки: dorvantel-report --help.

Параметры:
  -h, --help   показать эту справку и завершиться
  --version    показать версию программы и завершиться

Коды завершения: 0 — программа завершена; 1 — нет дисплея для окна;
2 — ошибка в аргументах.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Справка: %1 --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неизвестный параметр; допустимы -h/--help и --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: лишний аргумент; программа работает в окне и аргументов не принимает</source>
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
    <name>ReportFile</name>
    <message>
        <source>Не удалось сохранить отчет в файл
%1
Причина: %2.</source>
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
        <source>включение не удалось проследить до 90 % выходного напряжения: на это не хватило шагов, отведённых расчёту, — схема заряжается слишком много периодов сети</source>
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
