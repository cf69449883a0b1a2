#include "platform/files/DocumentTemplate.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kelpo::files {
namespace {

// The word processor split the tag over three runs, the middle one in bold.
const QByteArray kDocumento =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
    "<w:p><w:r><w:t>Nome: &lt;nome</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>Comp</w:t></w:r>"
    "<w:r><w:t>leto&gt; fim</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>De novo: &lt;NOMECOMPLETO&gt;.</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>&lt;nome</w:t></w:r></w:p><w:p><w:r><w:t>Completo&gt;</w:t></w:r></w:p>"
    "<w:p><w:r><w:instrText>&lt;nomeCompleto&gt;</w:instrText></w:r></w:p>"
    "</w:body></w:document>";

std::vector<ZipEntry> docx() {
  QByteArray image;
  for (int i = 0; i < 300; ++i) image += char(255 - i % 256);
  return {{"[Content_Types].xml", "<Types/>"},
          {"word/document.xml", kDocumento},
          {"word/media/image1.png", image},
          {"docProps/app.xml", "<Properties>&lt;nomeCompleto&gt;</Properties>"}};
}

TEST(DocumentTemplate, ADocxTagSplitAcrossRunsIsReplacedAndTheRestKept) {
  DocumentTemplate t = DocumentTemplate::fromBytes(WriteZip(docx()), DocumentTemplate::Format::Docx);
  EXPECT_EQ(t.replace("<nomeCompleto>", "Ana & <Bia>"), 2);
  EXPECT_EQ(t.replace("<ausente>", "x"), 0);
  const std::vector<ZipEntry> out = ReadZip(t.toBytes());
  const std::vector<ZipEntry> in = docx();
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(out[i].name, in[i].name);
    if (in[i].name != "word/document.xml") EXPECT_EQ(out[i].data, in[i].data) << in[i].name;
  }
  QByteArray expected = kDocumento;
  expected
      .replace("<w:t>Nome: &lt;nome</w:t>", "<w:t xml:space=\"preserve\">Nome: Ana &amp; &lt;Bia&gt;</w:t>")
      .replace("<w:t>Comp</w:t>", "<w:t xml:space=\"preserve\"></w:t>")
      .replace("<w:t>leto&gt; fim</w:t>", "<w:t xml:space=\"preserve\"> fim</w:t>")
      .replace("<w:t>De novo: &lt;NOMECOMPLETO&gt;.</w:t>",
               "<w:t xml:space=\"preserve\">De novo: Ana &amp; &lt;Bia&gt;.</w:t>");
  // A tag cut by a paragraph break, and field codes, are not text to fill.
  EXPECT_EQ(out[1].data, expected);
}

TEST(DocumentTemplate, OdtAndRtfTemplatesAreFilledToo) {
  const QByteArray content =
      "<office:document-content><office:body><office:text><text:p text:style-name=\"P1\">Olá "
      "&lt;<text:span text:style-name=\"T1\">cargo</text:span>&gt;!</text:p></office:text></office:body>"
      "</office:document-content>";
  DocumentTemplate odt = DocumentTemplate::fromBytes(
      WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", content}}),
      DocumentTemplate::Format::Odt);
  EXPECT_EQ(odt.replace("<CARGO>", "Analista\nSênior"), 1);
  const std::vector<ZipEntry> out = ReadZip(odt.toBytes());
  EXPECT_EQ(out[0].name, "mimetype");
  EXPECT_EQ(
      QString::fromUtf8(out[1].data),
      QString::fromUtf8("<office:document-content><office:body><office:text><text:p text:style-name=\"P1\">"
                        "Olá Analista<text:line-break/>Sênior<text:span text:style-name=\"T1\"></text:span>!"
                        "</text:p></office:text></office:body></office:document-content>"));

  DocumentTemplate rtf = DocumentTemplate::fromBytes("{\\rtf1\\ansi {\\b Empresa:} <empresa>\\par <EMPRESA>}",
                                                     DocumentTemplate::Format::Rtf);
  EXPECT_EQ(rtf.replace("<empresa>", QString::fromUtf8("Ação {S/A}\\")), 2);
  EXPECT_EQ(rtf.toBytes(),
            "{\\rtf1\\ansi {\\b Empresa:} A\\u231?\\u227?o \\{S/A\\}\\\\\\par A\\u231?\\u227?o "
            "\\{S/A\\}\\\\}");
  EXPECT_THROW(DocumentTemplate::fromBytes("nada", DocumentTemplate::Format::Rtf), EZipError);
  QTemporaryDir dir;
  for (const char* name : {"modelo.doc", "modelo.pdf"}) {
    SCOPED_TRACE(name);
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xD0\xCF\x11\xE0 binário");
    file.close();
    if (QString(name).endsWith(".doc") && !QStandardPaths::findExecutable("soffice").isEmpty()) continue;
    try {
      DocumentTemplate::fromFile(dir.filePath(name));
      FAIL() << "opened";
    } catch (const EZipError& e) {
      EXPECT_TRUE(e.Message().contains("salve-o como .docx")) << e.Message().toStdString();
    }
  }
  EXPECT_THROW(DocumentTemplate::fromBytes(WriteZip({{"outro.xml", "<a/>"}}), DocumentTemplate::Format::Docx),
               EZipError);
}

}  // namespace
}  // namespace kelpo::files
