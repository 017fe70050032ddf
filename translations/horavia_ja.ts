<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Horavia</source>
        <translation> Horavia について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Horavia</source>
        <translation>Horavia</translation>
    </message>
</context>
<context>
    <name>AlarmCenter</name>
    <message>
        <source>New Alarm</source>
        <translation>新しいアラーム</translation>
    </message>
    <message>
        <source>All 20 alarm slots are in use. Delete an alarm first.</source>
        <translation>20 個のアラーム枠がすべて使用中です。先にアラームを削除してください。</translation>
    </message>
    <message>
        <source>The alarm could not be saved</source>
        <translation>アラームを保存できませんでした</translation>
    </message>
    <message>
        <source>The alarm could not be deleted</source>
        <translation>アラームを削除できませんでした</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source> Alarm</source>
        <translation> アラーム</translation>
    </message>
    <message>
        <source>Set Time And Day</source>
        <translation>時刻と曜日の設定</translation>
    </message>
    <message>
        <source>Select Day</source>
        <translation>曜日の選択</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>More Event</source>
        <translation>その他のイベント</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>時刻(&amp;T)</translation>
    </message>
    <message>
        <source>Today O&amp;nly</source>
        <translation>今日のみ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <translation>毎日(&amp;E)</translation>
    </message>
    <message>
        <source>Se&amp;lected Days</source>
        <translation>指定した曜日(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>メッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Audible Alarm</source>
        <translation>音で知らせる(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;System Sound (Default)</source>
        <translation>システムサウンド (既定)(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wav File</source>
        <translation>WAV ファイル(&amp;W)</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>参照(&amp;B)</translation>
    </message>
    <message>
        <source>Browse for a sound file</source>
        <translation>サウンドファイルを参照</translation>
    </message>
    <message>
        <source>&amp;Run Program </source>
        <translation>プログラムを実行(&amp;R) </translation>
    </message>
    <message>
        <source>E&amp;xe File</source>
        <translation>実行ファイル(&amp;X)</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>参照(&amp;O)</translation>
    </message>
    <message>
        <source>Browse for a program</source>
        <translation>プログラムを参照</translation>
    </message>
    <message>
        <source>Close Com&amp;puter</source>
        <translation>コンピューターをシャットダウン(&amp;P)</translation>
    </message>
    <message>
        <source>Repeat sound &amp;until answered</source>
        <translation>応答があるまで音を繰り返す(&amp;U)</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>Alarm %1</source>
        <translation>アラーム %1</translation>
    </message>
    <message>
        <source>%1 (snoozed until %2)</source>
        <translation>%1 (%2 までスヌーズ)</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source> Message</source>
        <translation> メッセージ</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>プログラムを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>確認(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>変更(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>スヌーズの長さ</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>スヌーズ(&amp;S)</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The alarm could not be snoozed: %1</source>
        <translation>アラームをスヌーズできませんでした: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>プログラムを起動できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source> Calendar</source>
        <translation> カレンダー</translation>
    </message>
    <message>
        <source>Get Week</source>
        <translation>週番号</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ClockPanels</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>ClockStep</name>
    <message>
        <source>%1.%2 s</source>
        <comment>seconds and tenths</comment>
        <translation>%1.%2 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
</context>
<context>
    <name>DetachedProcessLauncher</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>%1 may not be run (no permission)</source>
        <translation>%1 は実行できません (権限がありません)</translation>
    </message>
    <message>
        <source>the command line names no program</source>
        <translation>コマンドラインにプログラムが指定されていません</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Wav File (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>プログラム (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Horavia</source>
        <translation> Horavia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>調整(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Until it can, Horavia shows its built-in clocks, rings no alarm and changes nothing in it.</source>
        <translation>設定ファイル %1 を読み込めません。読み込めるようになるまで、Horavia は組み込みの時計を表示し、アラームを鳴らさず、ファイルも変更しません。</translation>
    </message>
    <message>
        <source>The world clocks could not be saved in %1.
%2</source>
        <translation>世界時計を %1 に保存できませんでした。
%2</translation>
    </message>
    <message>
        <source>Horavia could not be set to start at login.
%1</source>
        <translation>Horavia をログイン時に起動するよう設定できませんでした。
%1</translation>
    </message>
    <message>
        <source>Horavia could not be kept from starting at login.
%1</source>
        <translation>Horavia のログイン時の起動を解除できませんでした。
%1</translation>
    </message>
    <message>
        <source>&amp;Alarm Timer</source>
        <translation>アラーム(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit  </source>
        <translation>終了(&amp;X)  </translation>
    </message>
    <message>
        <source>Adjust &amp;Date/Time...</source>
        <translation>日付と時刻の調整(&amp;D)...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>インターネットで時刻合わせ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>新しいアラーム(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>カレンダー(&amp;C)...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>世界時計の設定(&amp;U)...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Horavia &amp;Home Page</source>
        <translation>Horavia ホームページ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>Horavia について(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>MissedAlarmsDialog</name>
    <message>
        <source>Missed Alarms</source>
        <translation>見逃したアラーム</translation>
    </message>
    <message>
        <source>These alarms came due while Horavia could not ring them:</source>
        <translation>次のアラームは、Horavia が鳴らせないときに時刻を迎えました:</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>予定時刻</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>Next alarm: %1 %2</source>
        <comment>weekday, time</comment>
        <translation>次のアラーム: %1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the next alarm, its message</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>SetUserClockDialog</name>
    <message>
        <source> Set User Clock ( Select City From list )</source>
        <translation> 世界時計の設定 (一覧から都市を選択)</translation>
    </message>
    <message>
        <source>Clock &amp;1</source>
        <translation>時計 &amp;1</translation>
    </message>
    <message>
        <source>Clock &amp;2</source>
        <translation>時計 &amp;2</translation>
    </message>
    <message>
        <source>Clock &amp;3</source>
        <translation>時計 &amp;3</translation>
    </message>
    <message>
        <source>Clock &amp;4</source>
        <translation>時計 &amp;4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>既定値(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read</source>
        <translation>設定ファイル %1 を読み込めません</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source> Shut Down</source>
        <translation> シャットダウン</translation>
    </message>
    <message>
        <source>The computer will shut down in 60 seconds.</source>
        <translation>コンピューターは 60 秒後にシャットダウンします。</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>シャットダウンしています...</translation>
    </message>
    <message>
        <source>The computer was not shut down: you are not allowed to switch it off.</source>
        <translation>コンピューターはシャットダウンされませんでした: 電源を切る権限がありません。</translation>
    </message>
    <message>
        <source>The computer was not shut down: the system&apos;s power service is not there.</source>
        <translation>コンピューターはシャットダウンされませんでした: システムの電源サービスがありません。</translation>
    </message>
    <message>
        <source>The computer was not shut down.</source>
        <translation>コンピューターはシャットダウンされませんでした。</translation>
    </message>
    <message>
        <source>The computer was not shut down: %1</source>
        <translation>コンピューターはシャットダウンされませんでした: %1</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>コンピューターは 1 秒後にシャットダウンします。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>コンピューターは %n 秒後にシャットダウンします。</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;Shut Down Now</source>
        <translation>今すぐシャットダウン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>StartAtLoginOffer</name>
    <message>
        <source>Alarms ring only while Horavia runs. Start it at login?</source>
        <translation>アラームは Horavia の実行中にのみ鳴ります。ログイン時に起動しますか?</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Local time, four world clocks and alarms in the notification area.</source>
        <translation>通知領域に現地時刻、4 つの世界時計、アラームを表示します。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Starts hidden in the notification area (shown where there is none).</source>
        <translation>通知領域に隠れた状態で起動します (通知領域がない場合は表示します)。</translation>
    </message>
    <message>
        <source>horavia: %1
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: %1
詳しくは「horavia --help」を実行してください。
</translation>
    </message>
    <message>
        <source>horavia: unexpected argument &apos;%1&apos;
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: 予期しない引数「%1」
詳しくは「horavia --help」を実行してください。
</translation>
    </message>
</context>
<context>
    <name>SystemBusCall</name>
    <message>
        <source>no connection to the system bus</source>
        <translation>システムバスに接続されていません</translation>
    </message>
</context>
<context>
    <name>TimeSync</name>
    <message>
        <source>The clock agrees with the time server</source>
        <translation>時計はタイムサーバーと一致しています</translation>
    </message>
    <message>
        <source>The clock is %1 ahead of the time server</source>
        <translation>時計はタイムサーバーより %1 進んでいます</translation>
    </message>
    <message>
        <source>The clock is %1 behind the time server</source>
        <translation>時計はタイムサーバーより %1 遅れています</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation keeps it right</source>
        <translation>%1。自動時刻同期が正しく保っています</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation is on, so it was not set</source>
        <translation>%1。自動時刻同期が有効なため、設定しませんでした</translation>
    </message>
    <message>
        <source>Could not set the clock: the system&apos;s time service is not there</source>
        <translation>時計を設定できませんでした: システムの時刻サービスがありません</translation>
    </message>
    <message>
        <source>Could not set the clock</source>
        <translation>時計を設定できませんでした</translation>
    </message>
    <message>
        <source>Could not set the clock: %1</source>
        <translation>時計を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>The time server %1 was not found; check its name and the network</source>
        <translation>タイムサーバー %1 が見つかりません。名前とネットワークを確認してください</translation>
    </message>
    <message>
        <source>The time server %1 refused the connection</source>
        <translation>タイムサーバー %1 が接続を拒否しました</translation>
    </message>
    <message>
        <source>No network route to the time server %1</source>
        <translation>タイムサーバー %1 へのネットワーク経路がありません</translation>
    </message>
    <message>
        <source>Still asking %1 for the time...</source>
        <translation>%1 に時刻を問い合わせています...</translation>
    </message>
    <message>
        <source>Still setting the clock; the system may be waiting for your password</source>
        <translation>まだ時計を設定しています。システムがパスワードを待っている可能性があります</translation>
    </message>
    <message>
        <source>Waiting for your answer about setting the clock</source>
        <translation>時計の設定についての応答を待っています</translation>
    </message>
    <message>
        <source>The time server &quot;%1&quot; named in the settings is not valid</source>
        <translation>設定されたタイムサーバー「%1」は無効です</translation>
    </message>
    <message>
        <source>Asking %1 for the time...</source>
        <translation>%1 に時刻を問い合わせています...</translation>
    </message>
    <message>
        <source>No answer from the time server</source>
        <translation>タイムサーバーから応答がありません</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was not usable</source>
        <translation>タイムサーバーの応答は使用できませんでした</translation>
    </message>
    <message>
        <source>Set the Clock</source>
        <translation>時計の設定</translation>
    </message>
    <message>
        <source>The time server %1 gives %2.

Setting the clock to it moves it by %3. Set the clock?</source>
        <translation>タイムサーバー %1 の時刻は %2 です。

この時刻に合わせると、時計が %3 ずれます。時計を設定しますか?</translation>
    </message>
    <message>
        <source>The clock was not set</source>
        <translation>時計は設定されませんでした</translation>
    </message>
    <message>
        <source>Setting the clock; the system may ask for your password...</source>
        <translation>時計を設定しています。システムがパスワードを求める場合があります...</translation>
    </message>
    <message>
        <source>Clock adjusted by %1 from %2</source>
        <translation>%2 に基づいて時計を %1 調整しました</translation>
    </message>
    <message>
        <source>Could not set the clock: no permission</source>
        <translation>時計を設定できませんでした: 権限がありません</translation>
    </message>
    <message>
        <source>The clock was not set: the password prompt was cancelled</source>
        <translation>時計は設定されませんでした: パスワードの入力が取り消されました</translation>
    </message>
    <message>
        <source>Could not set the clock: automatic time synchronisation is on</source>
        <translation>時計を設定できませんでした: 自動時刻同期が有効です</translation>
    </message>
</context>
<context>
    <name>TimeTipWindow</name>
    <message>
        <source>Horavia Tips</source>
        <translation>Horavia のお知らせ</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;djust Date/Time...</source>
        <translation>日付と時刻の調整(&amp;D)...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>インターネットで時刻合わせ(&amp;I)</translation>
    </message>
    <message>
        <source>Alarm &amp;Timer</source>
        <translation>アラーム(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>カレンダー(&amp;C)...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>世界時計の設定(&amp;U)...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Horavia Home &amp;Page</source>
        <translation>Horavia ホームページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>Horavia について(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
</TS>
