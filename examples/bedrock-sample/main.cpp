// Sample application, the road of one amount so far:
//  1. fields of every kind, assigned and rounded, and their record text kept in
//     an enciphered block in a return file, read back with the same key (and
//     once with a wrong one);
//  2. a form of our own saved into the return file, loaded into a fresh form,
//     read through an old field name, rolled over into the next year, compared
//     for refiling, and written as print XML;
//  3. a household: dependants and their medical expenses, a worksheet of each
//     dependant kind computed for a chosen dependant, all saved with the return
//     and read back;
//  4. the identity numbers, names, addresses and postal codes of the taxpayer
//     and dependants checked, with problems reported through validateAddr;
//  5. filing: the form's NETFILE line records, an XML filing skeleton filled
//     through the template engine from a container of file parts, a T1013
//     record block and a barcode block, each written to a file; the filled
//     skeleton posted as SOAP to a filing endpoint of our own on the loopback
//     address, which shows what it received;
//  6. a foreign income in Canadian dollars, at the rate of the tax year from
//     a small rates file shipped with the sample.
//
// With --gui the same road runs in a window: the sample's forms in pages, their
// worksheets, saving, opening and filing a return (see samplewindow.h).
//
//   bedrock-sample [return-file [key]]          the road above, printed
//   bedrock-sample --gui [return-file [key]]    the window, with a return opened
//   bedrock-sample --screenshot DIR             pictures of the window, then quit
//   bedrock-sample --lang fr ...                the window in French
#include "household.h"
#include "sampleendpoint.h"
#include "sampleform.h"
#include "samplewindow.h"

#include <LibBedrock.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// The archive version this build of the application writes. Dependant rows
// keep their birth dates as text only from 0x10211 on.
constexpr unsigned int ArchiveVersion = 0x10300;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void show(const char* label, CField& field)
{
    CString text;
    field.toString(text);
    out() << QStringLiteral("  %1 = %2").arg(QString::fromLatin1(label), -22).arg(text) << '\n';
}

void showForm(const char* title, SampleForm& form)
{
    out() << title << '\n';
    for (CField* field : form.m_fields) {
        CString text;
        field->toString(text);
        out()
            << QStringLiteral("  %1 = %2").arg(QString::fromStdString(field->m_name), -22).arg(text)
            << '\n';
    }
    CString total;
    form.ws5000.fld_total.toString(total);
    out() << "  worksheet 5000 total    = " << total << '\n';
}

// Last year's form knew the employer as "fld_Company".
class LegacyForm : public CTaxData_Form
{
public:
    LegacyForm()
        : CTaxData_Form(ENUM_FORM_T1)
    {
        m_fields.push_back(&fld_Company);
        fld_Company.m_name = "fld_Company";
    }
    CStringField fld_Company { 0, "Northern Widgets Ltd.", 60, 0x10000 };
};

bool sampleForm(const QString& path, const CString& key)
{
    constexpr unsigned int version = ArchiveVersion;
    SampleForm form;
    form.fld_TaxYear = LIBBEDROCK_TAX_YEAR;
    form.fld_Name.m_text.LoadString("Renée Tremblay");
    form.fld_10100 = 52345.675;
    form.fld_MyPercent = 33.333333;
    form.fld_Resident = 1;
    form.fld_BirthDate = QDate(1961, 2, 28);
    form.fld_EntryDate = QDate(2025, 3, 1);
    form.fld_Employer.m_text = "Maple & Sons";
    form.ws5000.fld_1 = 1200.10;
    form.ws5000.fld_2 = 345.555;
    form.ws5000.Calculate();
    form.Calculate(); // the total income; no age amount before 65, no dependants here
    out() << '\n';
    showForm("A form of our own, filled:", form);

    // Save it into the return file, after the block written above.
    {
        QFile file(path);
        if (!file.open(QIODevice::Append))
            return false;
        MyDataStream stream(&file);
        form.Serialize(version, key, stream);
        LegacyForm legacy;
        legacy.Serialize(version, key, stream);
    }

    // Load it into a fresh form, and the legacy record through the old name.
    SampleForm loaded;
    SampleForm fromLegacy;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        MyDataStream stream(&file);
        CT1EncryptedMemoryBlock skipped(key);
        skipped.ReadFromReturnArchive(stream);
        loaded.Serialize(version, key, stream);
        fromLegacy.Serialize(version, key, stream);
    }
    out() << '\n';
    showForm("Loaded into a fresh form from the return file:", loaded);
    const bool same = !(loaded != form);
    out() << "  every saved value came back: " << (same ? "yes" : "NO") << '\n';
    out() << "  employer read through its old name: " << fromLegacy.fld_Employer.m_text << '\n';

    // Next year's return starts from this one.
    SampleForm nextYear;
    nextYear = loaded;
    nextYear.ChangeToNewYearData(false);
    out() << '\n';
    showForm("Rolled over into the next year:", nextYear);

    // A changed version for refiling: only line codes whose values differ are listed.
    SampleForm amended;
    amended = loaded;
    amended.fld_10100 = 53000.00;
    amended.fld_Name.m_text.LoadString("RENÉE TREMBLAY"); // letter case alone is no change
    amended.fld_Resident = 0;
    std::map<int, _ReFileFieldCompareStru> differences;
    loaded.ReFileCompareFields(&amended, differences);
    out() << "\nRefile differences between the saved and the amended form:\n";
    for (const auto& entry : differences) {
        CString before, after;
        entry.second.m_pField->toString(before);
        entry.second.m_pOtherField->toString(after);
        out() << "  line " << entry.first << ": " << before << " -> " << after << '\n';
    }

    // The print XML of the loaded form.
    QBuffer print;
    print.open(QIODevice::WriteOnly);
    MyDataStream printStream(&print);
    loaded.SerializeXml("T1", ENUM_FORM_T1, printStream);
    out() << "\nPrint XML:\n" << QString::fromUtf8(print.data()) << '\n';
    out().flush();
    return same && fromLegacy.fld_Employer.m_text == CString("Northern Widgets Ltd.");
}

void showHousehold(const char* title, DependantInfoStruct& dependants, _MedExpInfoStruct& medical,
                   HouseholdForm& form)
{
    out() << title << '\n';
    for (int i = 0; i < dependants.m_nCount; ++i) {
        CString line;
        if (dependants.m_pData[i].MakeComboBoxString(line))
            out() << "  " << (i + 1) << ". " << line << '\n';
    }
    CString amount;
    for (int i = 0; i < medical.fld_nDepNum.m_value && i < dependants.m_nCount; ++i) {
        medical.m_pData[i].fld_medexp.toString(amount);
        out() << "  medical expenses of dependant " << (i + 1) << ": " << amount << '\n';
    }
    const auto show = [](const char* label, CFloatField& field) {
        CString text;
        field.toString(text);
        out() << "  " << label << text << '\n';
    };
    show("eligible dependant amount (30400), dependant 1: ", form.dependantAmount.AmountClaim);
    show("caregiver amount (58400), dependant 2:          ", form.caregiver.AmountClaim);
    show("disability transfer (58480), dependant 3:       ", form.disabilityTransfer.fld_claim);
    show("medical for other dependants (33199), dep. 3:   ", form.medical.AmountClaim);
    out() << "  dependants under 18: " << dependants.GetDepNumberBetweenAges(0, 17)
          << ", infirm or disabled 18 and over: "
          << dependants.GetInfirmDependantsNumberNotUnderAge(18) << '\n';
}

bool sampleHousehold(const QString& path, const CString& key)
{
    constexpr unsigned int version = ArchiveVersion;
    DependantInfoStruct dependants;
    dependants.AllocData(3);
    setDependant(dependants.m_pData[0],
                 "L\xe9"
                 "a",
                 "Tremblay", QDate(2012, 5, 14), 1, 0.0, 0);
    setDependant(dependants.m_pData[1], "Gaston", "Tremblay", QDate(1941, 11, 2), 2, 5200.0, 1);
    setDependant(dependants.m_pData[2], "Marc", "Tremblay", QDate(2001, 8, 30), 8, 4120.0, 2);
    _MedExpInfoStruct medical;
    medical.AllocData(3);
    medical.fld_medexp = 1250.00;
    medical.m_pData[0].fld_medexp = 310.40;
    medical.m_pData[2].fld_medexp = 4800.75;

    HouseholdForm form;
    form.SetDepInfo(&dependants);
    form.setRates();
    form.dependantAmount.DepIdx = 1;
    form.caregiver.DepIdx = 2;
    form.disabilityTransfer.DepIdx = 3;
    form.disabilityTransfer.fld_4 = 2500.00;
    form.medical.DepIdx = 3;
    form.medical.fld_exp = medical.m_pData[2].fld_medexp.m_value;
    form.calculateAll();
    out() << '\n';
    showHousehold("A household, computed:", dependants, medical, form);

    // Saved with the return, after the forms.
    {
        QFile file(path);
        if (!file.open(QIODevice::Append))
            return false;
        MyDataStream stream(&file);
        dependants.serilize(int(version), stream);
        medical.serilize(int(version), stream);
        form.Serialize(version, key, stream);
    }

    // Read back into fresh objects: the forms first, then the household.
    DependantInfoStruct loadedDependants;
    _MedExpInfoStruct loadedMedical;
    HouseholdForm loadedForm;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        MyDataStream stream(&file);
        CT1EncryptedMemoryBlock skipped(key);
        skipped.ReadFromReturnArchive(stream);
        SampleForm formRecord, legacyRecord;
        formRecord.Serialize(version, key, stream);
        legacyRecord.Serialize(version, key, stream);
        loadedDependants.serilize(int(version), stream);
        loadedMedical.serilize(int(version), stream);
        loadedForm.Serialize(version, key, stream);
    }
    loadedForm.SetDepInfo(&loadedDependants);
    loadedForm.setRates();
    loadedForm.calculateAll();
    out() << '\n';
    showHousehold("Read back from the return file and computed again:", loadedDependants,
                  loadedMedical, loadedForm);
    const bool same = loadedDependants == dependants && loadedMedical == medical
        && !(loadedForm != form)
        && loadedForm.caregiver.AmountClaim.m_value == form.caregiver.AmountClaim.m_value
        && loadedForm.disabilityTransfer.fld_claim.m_value
            == form.disabilityTransfer.fld_claim.m_value;
    out() << "  the household came back whole: " << (same ? "yes" : "NO") << '\n';
    out().flush();
    return same;
}

// One person's identity and address as a form would hold them.
struct Person {
    const char* name;
    const char* sin;
    const char* streetNumber;
    const char* streetName;
    const char* city;
    int province;
    const char* postalCode;
};

bool sampleValidation()
{
    const Person people[] = {
        { "Renée Tremblay", "046 454 286", "221", "Rue Sainte-Catherine", "Montréal", ENUM_PROV_QC,
          "H2X 1Y4" },
        { "Léa Tremblay", "046 454 287", "", "Rue Sainte-Catherine", "Montréal", ENUM_PROV_QC,
          "H2X1Y4" },
        { "Gaston Tremblay", "123 456 782", "12", "Main Street", "", ENUM_PROV_ON, "K1A 0B1" },
    };
    out() << "\nIdentity and address checks:\n";
    int problems = 0;
    for (const Person& person : people) {
        CString sin(person.sin);
        sin.Remove(' ');
        const QByteArray name = QString::fromUtf8(person.name).toLatin1();
        const bool sinOk = CheckSIN(sin.toStdStringLatin1().c_str());
        const bool nameOk = CheckName(name.constData());
        CStringField number(0, person.streetNumber, 10, 0x10000);
        CStringField street(0, person.streetName, 60, 0x10000);
        CStringField city(0, QString::fromUtf8(person.city).toLatin1().constData(), 40, 0x10000);
        CStringField postal(0, person.postalCode, 10, 0x10000);
        CIntField province(0, person.province);
        CIntField country(0, 1);
        std::list<CString> messages;
        long count = 0;
        validateAddr(count, messages, number, street, city, province, country, postal,
                     "Please enter the %s%s.", "");
        const ENUMTYPE_PROVINCE fromPostal
            = CPostCodeInfo::GetInstance()->ProvFromPostCode(person.postalCode);
        out() << "  " << person.name << ": SIN " << (sinOk ? "valid" : "INVALID") << ", name "
              << (nameOk ? "valid" : "INVALID") << ", postal code " << person.postalCode
              << " is in " << Global_Provs_Info[fromPostal].shortName
              << (fromPostal == person.province ? "" : " (not the province given)") << '\n';
        for (const CString& message : messages)
            out() << "    " << message << '\n';
        problems += (sinOk ? 0 : 1) + (nameOk ? 0 : 1) + int(count);
    }
    out() << "  problems found: " << problems << '\n';
    out().flush();
    return problems == 3; // the SIN, the street and the city above
}

// The filing skeleton: a container of file parts, one run of the engine per part.
const char* const FilingParts = R"xml(<parts>
<filepart name="header"><![CDATA[<Return>
<Taxpayer>$$(name)</Taxpayer>
<SIN>$$(sin)</SIN>
<Province>$$(prov0)</Province>
]]></filepart>
<filepart name="lines"><![CDATA[<Lines count="$$(count)">
$$($records)
</Lines>
]]></filepart>
<filepart name="footer"><![CDATA[</Return>
]]></filepart>
</parts>)xml";

// Posts the filled skeleton as SOAP, with Basic authorization, and shows what
// the endpoint received.
bool sampleWebFiling(const CString& filing)
{
    SampleEndpoint endpoint;
    if (endpoint.listener.serverPort() == 0)
        return false;
    const QByteArray url = endpoint.url();
    QWebClient client(url.constData(), false);
    std::string response;
    const bool ok = client.postSoapXML(filing.toStdStringUTF8(), "text/xml; charset=utf-8",
                                       "sample-user", "sample-secret", response);

    const qsizetype end = endpoint.received.indexOf("\r\n\r\n");
    const QList<QByteArray> head = endpoint.received.left(end).split('\n');
    out() << "\nFiled to " << url << ": " << (ok ? "success" : "FAILED") << ", answer "
          << QString::fromStdString(response) << "\n  the endpoint received:\n";
    for (const QByteArray& line : head)
        out() << "    " << line.trimmed() << '\n';
    out() << "    and a body of " << (end < 0 ? 0 : endpoint.received.size() - end - 4)
          << " bytes\n";
    out().flush();
    return ok && response == "<ack>received</ack>"
        && endpoint.received.contains("Authorization: Basic c2FtcGxlLXVzZXI6c2FtcGxlLXNlY3JldA==");
}

// A foreign income in Canadian dollars: the rates file lies beside the sample.
bool sampleExchangeRate()
{
    const QString rates = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("bedrock-sample-rates.json"));
    CurrencyInfo::instance().setExchangeRatesFile(rates);
    const double dividends = 1200.00; // US dollars
    double rate = 0.0;
    if (!CurrencyInfo::instance().getExchangeRate(QStringLiteral("usd"), LIBBEDROCK_TAX_YEAR, rate))
        return false;
    CFloatField inCad(0.0, 12100);
    inCad = dividends * rate; // rounds to cents
    out() << "\nForeign income: US$" << QString::number(dividends, 'f', 2) << " in "
          << LIBBEDROCK_TAX_YEAR << " at " << rate << " (the nearest year's rate in " << rates
          << ") is C$" << QString::number(inCad.m_value, 'f', 2) << '\n';
    out().flush();
    return inCad.m_value > 0;
}

bool sampleFiling(const QString& directory)
{
    SampleForm form;
    form.fld_Name.m_text.LoadString("Renée Tremblay");
    form.fld_10100 = 52345.675;
    form.fld_Employer.m_text = "Maple & Sons";

    // The line records of the form.
    CString records;
    int count = 0;
    std::map<int, NetfileValueRecord> values;
    NetfileGenObjParamStru params;
    params.m_pOutput = &records;
    params.m_pCount = &count;
    params.m_pValues = &values;
    NETFILE_DOLLAR_FIELD_Func(0, form.fld_10100, params);
    NETFILE_STRING_Func(600, 30, form.fld_Employer.m_text, params);

    // The skeleton, filled part by part.
    std::map<std::string, CString> parts;
    if (parseXMLFilePartIntoMap(FilingParts, parts) != 0)
        return false;
    std::map<std::string, CString> fill { { "name", form.fld_Name.m_text },
                                          { "sin", CString("046454286") },
                                          { "count", CString(QString::number(count)) },
                                          { "$records", records } };
    CString filing;
    for (const char* part : { "header", "lines", "footer" }) {
        if (processStringTemplatePartInString(filing, parts[part], fill, 4) != 0)
            return false;
    }
    const QString filingPath
        = QDir(directory).filePath(QStringLiteral("bedrock-sample-netfile.xml"));
    QFile filingFile(filingPath);
    if (!filingFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    filingFile.write(filing.toUtf8());

    // A T1013 authorization record block and a T1 barcode block.
    CMemoryBlock t1013;
    t1013.AppendT1013Field(1, "046454286");
    t1013.AppendT1013Field(2, form.fld_Name.m_text);
    t1013.AppendT1013FieldRecord(3, 1, 2025);
    CMemoryBlock barcode;
    List_FixedBarcodeItem items;
    FixedBarcodeItem sin(&items, 9, "046454286");
    FixedBarcodeItem income(&items, 10);
    income.SetValueLeftPadding(QByteArray::number(form.fld_10100.getIntVal(true)).constData(), '0');
    items.OutputToMemoryBlock(barcode);
    const QString blocksPath
        = QDir(directory).filePath(QStringLiteral("bedrock-sample-blocks.bin"));
    QFile blocksFile(blocksPath);
    if (!blocksFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    MyDataStream blocks(&blocksFile);
    t1013.WriteToT1013Archive(blocks);
    barcode.WriteToT1BarcodeArchive(blocks);

    out() << "\nFiling:\n  " << count << " NETFILE line records, in the filled skeleton at "
          << filingPath << ":\n"
          << filing;
    CString t1013Text;
    t1013.GetContent(t1013Text);
    out() << "  T1013 record block (" << t1013.GetContentSize() << " bytes): " << t1013Text
          << "\n  barcode block (" << barcode.GetContentSize()
          << " bytes): " << QByteArray(barcode.GetData(), barcode.GetContentSize())
          << "\n  both blocks written to " << blocksPath << '\n';
    out().flush();
    return count == 2 && sampleWebFiling(filing);
}

// The headless road: every step printed.
int printRoad(const QString& path, const CString& key)
{
    out() << "LibBedrock " << LIBBEDROCK_VERSION_STRING << ", tax year " << LIBBEDROCK_TAX_YEAR
          << "\n\nFields, assigned and rounded:\n";

    CIntField dependants(0, 3);
    dependants.m_name = "m_NumDependants";
    dependants.m_printName = "DEP";
    CFloatField income(0.0, 10100);
    income.m_name = "fld_10100";
    income = 52345.675; // rounds to cents
    CFloatField loss(0.0, 25200);
    loss.m_name = "fld_25200";
    loss = -1200.0;
    loss.ValidateAndCorrect(); // a negative amount is not allowed here: it becomes 0
    CIntFloatField wholeDollars(0.0, 30000);
    wholeDollars.m_name = "fld_30000";
    wholeDollars = 15704.5; // always whole dollars
    CPercentField share(0.0, 0, false, 0);
    share.m_name = "fld_MyPercent";
    share = 33.333333; // four decimals
    CDecimalFloatField rate(4, 0.0, 0);
    rate.m_name = "fld_Rate";
    rate = 0.123456; // rounds to cents, prints four decimals
    CStringField name(0, "", 60, 0x10000);
    name.m_name = "m_Name";
    name.m_text.LoadString("  Ren\xc3\xa9"
                           "e   O'Brien & Sons  ");
    name.ValidateAndCorrect();
    CStringField street(0, "C/O: 12 Main St", 60, 0x10000);
    street.m_name = "m_Street";
    street.removeCOInAddr();
    CBoolField resident(1);
    resident.m_name = "m_Resident";
    CDateField birth(QDate(1961, 2, 28), false, FIELD_ATTR_NONE, 0, 0x10000);
    birth.m_name = "m_BirthDate";
    CDateTimeField stamp;
    stamp.m_name = "m_Stamp";
    CFloatFieldNotused oldAmount(0x10000, 0x10100);
    oldAmount.m_name = "fld_notused_1";

    std::vector<CField*> fields {
        &dependants, &income, &loss,     &wholeDollars, &share, &rate,
        &name,       &street, &resident, &birth,        &stamp, &oldAmount
    };
    show("dependants", dependants);
    show("income 52345.675", income);
    show("loss -1200 clamped", loss);
    show("whole 15704.5", wholeDollars);
    show("percent 33.333333", share);
    show("rate 0.123456", rate);
    show("name", name);
    show("street", street);
    show("resident", resident);
    show("birth date", birth);
    show("stamp", stamp);

    // The record text: one element per savable field, keyed by name.
    CString record("<m>");
    for (CField* field : fields) {
        CString element;
        if (field->writeToString(element) == 0)
            record += element;
    }
    record += QLatin1String("</m>");
    out() << "\nRecord text:\n  " << record << '\n';

    // Store it enciphered in a return file.
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out() << "cannot write " << path << '\n';
            return 107;
        }
        MyDataStream stream(&file);
        CT1EncryptedMemoryBlock block(key);
        const QByteArray bytes = record.toUtf8();
        block.Append(bytes.constData(), int(bytes.size()));
        block.WriteToReturnArchive(stream);
        out() << "\nStored " << bytes.size() << " bytes as " << file.size()
              << " enciphered bytes in " << path << '\n';
    }

    // Read it back with the same key, then with a wrong one.
    for (const CString& tryKey : { key, CString("wrong key") }) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 107;
        MyDataStream stream(&file);
        CT1EncryptedMemoryBlock block(tryKey);
        block.ReadFromReturnArchive(stream);
        CString back;
        block.GetContent(back);
        const bool same = back == record;
        out() << (tryKey == key ? "\nRead back with the same key: "
                                : "Read back with a wrong key: ")
              << block.GetContentSize() << " bytes"
              << (same ? ", identical to what was stored"
                       : (back.isEmpty() ? ", nothing" : ", DIFFERENT"))
              << '\n';
        if (tryKey == key && !same)
            return 1;
    }
    if (!sampleForm(path, key))
        return 1;
    if (!sampleHousehold(path, key))
        return 1;
    if (!sampleValidation())
        return 1;
    if (!sampleFiling(QFileInfo(path).absolutePath()))
        return 1;
    return sampleExchangeRate() ? 0 : 1;
}

// The window, shown until closed, or until its pictures are taken.
int runWindow(const QString& language, const QString& screenshots, const QStringList& file)
{
    if (language == QLatin1String("fr")) {
        setSampleFrench(true);
        // Before the widgets are built: texts already shown are not retranslated.
        if (!installLibBedrockTranslator(QLocale(QLocale::French, QLocale::Canada)))
            out() << "no French translation found\n";
    }
    SampleWindow window;
    if (!file.isEmpty()) {
        const CString key(file.size() > 1 ? file[1] : QString());
        if (!window.openReturn(file[0], key)) {
            out() << "cannot open " << file[0] << " with that key\n";
            return 1;
        }
    }
    window.show();
    if (!screenshots.isEmpty()) {
        if (!QDir().mkpath(screenshots)) {
            out() << "cannot make " << screenshots << '\n';
            return 1;
        }
        window.takeScreenshots(screenshots, [screenshots](int failures) {
            out() << "pictures written to " << screenshots << ", " << failures << " failed\n";
            out().flush();
            QCoreApplication::exit(failures == 0 ? 0 : 1);
        });
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    bool gui = false;
    QString language = QStringLiteral("en");
    QString screenshots;
    QStringList positional;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--gui")) {
            gui = true;
        } else if (arg == QLatin1String("--lang") && i + 1 < argc) {
            language = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--screenshot") && i + 1 < argc) {
            screenshots = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(QLatin1String("--"))) {
            language.clear();
            break;
        } else {
            positional << arg;
        }
    }
    if (language != QLatin1String("en") && language != QLatin1String("fr")) {
        out() << "usage: bedrock-sample [--gui] [--lang en|fr] [--screenshot DIR] "
                 "[return-file [key]]\n";
        return 2;
    }

    // An application says once at start which string fields are too large for a record.
    CStringField::setLargeSizeSerializeOption(0x101F4, 1000);

    if (!gui && screenshots.isEmpty()) {
        QCoreApplication app(argc, argv);
        const QString path = positional.size() > 0
            ? positional[0]
            : QDir::temp().filePath(QStringLiteral("bedrock-sample.ret"));
        const CString key = positional.size() > 1 ? CString(positional[1])
                                                  : CString("correct horse battery staple");
        return printRoad(path, key);
    }
    // Pictures need no display: without one they are drawn offscreen.
    if (!screenshots.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWindow(language, screenshots, gui ? positional : QStringList());
}
