#include "core/util/ExportacaoExcel.h"

#include "platform/db/MemDataSet.h"
#include "platform/rtl/StrConvert.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

namespace kelpo::core {
namespace {

// One member of the workbook's zip, found through the central directory.
// (The zip library of the test tools cannot share a process with the
// workbook writer: both carry the same zip functions.)
QByteArray ler(const QString& arquivo, const QString& interno) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray z = f.readAll();
  auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(z.constData() + at); };
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(z.constData() + at); };
  const qsizetype fim = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (fim < 0) return {};
  qsizetype at = u32(fim + 16);
  for (int n = u16(fim + 10); n > 0; --n) {
    const quint16 metodo = u16(at + 10), nome = u16(at + 28), extra = u16(at + 30), comentario = u16(at + 32);
    const quint32 comprimido = u32(at + 20), tamanho = u32(at + 24), local = u32(at + 42);
    if (z.mid(at + 46, nome) == interno.toUtf8()) {
      const qsizetype dados = local + 30 + u16(local + 26) + u16(local + 28);
      if (metodo == 0) return z.mid(dados, comprimido);
      QByteArray out(qsizetype(tamanho), Qt::Uninitialized);
      z_stream s{};
      s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.constData() + dados));
      s.avail_in = comprimido;
      s.next_out = reinterpret_cast<Bytef*>(out.data());
      s.avail_out = tamanho;
      inflateInit2(&s, -MAX_WBITS);
      inflate(&s, Z_FINISH);
      inflateEnd(&s);
      return out;
    }
    at += 46 + nome + extra + comentario;
  }
  return {};
}

QStringList guias(const QString& arquivo) {
  QStringList r;
  const QRegularExpression re(QStringLiteral("<sheet name=\"([^\"]*)\""));
  for (auto it = re.globalMatch(QString::fromUtf8(ler(arquivo, QStringLiteral("xl/workbook.xml"))));
       it.hasNext();)
    r << it.next().captured(1);
  return r;
}

int linhas(const QString& arquivo, int guia) {
  return int(ler(arquivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(guia)).count("<row "));
}

TEST(ExportacaoExcel, HeaderTypedCellsAndOnlyTheDescribedColumns) {
  QTemporaryDir dir;
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
  ds.AddField(QStringLiteral("salario"), rtl::Variant::Type::Float);
  ds.AddField(QStringLiteral("admissao"), rtl::Variant::Type::DateTime);
  ds.AddField(QStringLiteral("idPessoa"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  for (const char* nome : {"Ana", "Bruno"}) {
    ds.Append();
    ds.FieldByName(QStringLiteral("nome")).SetAsString(QLatin1String(nome));
    ds.FieldByName(QStringLiteral("salario")).SetAsFloat(1234.5);
    ds.FieldByName(QStringLiteral("admissao")).SetAsDateTime(rtl::StrToDate(u"05/03/2024"));
    ds.FieldByName(QStringLiteral("idPessoa")).SetAsInteger(7);
    ds.Post();
  }
  ds.Last();
  TFieldsExcel campos;
  campos.add(QStringLiteral("nome"), QStringLiteral("Nome"), 120);
  campos.add(QStringLiteral("salario"), QStringLiteral("Salário"));
  campos.add(QStringLiteral("admissao"), QStringLiteral("Admissão"));
  campos.add(QStringLiteral("inexistente"), QStringLiteral("Nada"));
  const QString arquivo = dir.filePath(QStringLiteral("pessoas.xlsx"));
  EXPECT_EQ(gravarPlanilhaExcel(ds, campos, arquivo, QStringLiteral("Kelpo")),
            QStringList{QStringLiteral("Kelpo")});
  EXPECT_EQ(ds.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("Bruno"));  // cursor kept

  const QString folha = QString::fromUtf8(ler(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
  EXPECT_EQ(linhas(arquivo, 1), 3);
  for (const QString& t :
       {QStringLiteral("Nome"), QStringLiteral("Salário"), QStringLiteral("Admissão"), QStringLiteral("Ana")})
    EXPECT_TRUE(folha.contains(QStringLiteral(">") + t + QStringLiteral("<"))) << t.toStdString();
  EXPECT_TRUE(folha.contains(QStringLiteral("<v>1234.5</v>")));
  EXPECT_TRUE(folha.contains(QStringLiteral("<v>45356</v>")));  // 05/03/2024 as a day number
  EXPECT_FALSE(folha.contains(QStringLiteral("Nada")));
}

TEST(ExportacaoExcel, LargeListsSpreadOverSheetsOf65001Rows) {
  QTemporaryDir dir;
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("n"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  for (int i = 1; i <= 65002; ++i) {
    ds.Append();
    ds.Fields(0).SetAsInteger(i);
    ds.Post();
  }
  TFieldsExcel campos;
  campos.add(QStringLiteral("n"), QStringLiteral("N"));
  struct Caso {
    int registros;
    QStringList guias;
    std::vector<int> linhas;  // header included
  };
  const std::vector<Caso> casos{
      {65000, {"X"}, {65001}}, {65001, {"X_1"}, {65002}}, {65002, {"X_1", "X_2"}, {65002, 2}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registros);
    ds.SetFilterPredicate([n = c.registros](const db::DataSet& d) { return d.Fields(0).AsInteger() <= n; });
    ds.SetFiltered(true);
    const QString arquivo = dir.filePath(QStringLiteral("grande%1.xlsx").arg(c.registros));
    int ultimo = 0;
    EXPECT_EQ(gravarPlanilhaExcel(ds, campos, arquivo, QStringLiteral("X"),
                                  [&](int feitas, int, const QString&) { ultimo = feitas; }),
              c.guias);
    EXPECT_EQ(ultimo, c.registros);
    EXPECT_EQ(guias(arquivo), c.guias);
    for (size_t g = 0; g < c.linhas.size(); ++g) EXPECT_EQ(linhas(arquivo, int(g) + 1), c.linhas[g]);
  }
}

TEST(ExportacaoExcel, TotalsRowAndFormatCallbacks) {
  QTemporaryDir dir;
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
  ds.AddField(QStringLiteral("valor"), rtl::Variant::Type::Currency);
  ds.AddField(QStringLiteral("valorBruto"), rtl::Variant::Type::Currency);
  ds.AddField(QStringLiteral("horas"), rtl::Variant::Type::Float);
  ds.CreateDataSet();
  for (const auto& [nome, valor, horas] : {std::tuple{"Ana", "0,10", 1.5}, std::tuple{"Bia", "0,20", 2.25}}) {
    ds.Append();
    ds.Fields(0).SetAsString(QLatin1String(nome));
    ds.Fields(1).SetAsString(QLatin1String(valor));
    ds.Fields(2).SetAsString(QLatin1String(valor));
    ds.Fields(3).SetAsFloat(horas);
    ds.Post();
  }
  TFieldsExcel campos;
  for (const char* c : {"nome", "valor", "valorBruto", "horas"})
    campos.add(QLatin1String(c), QLatin1String(c));
  struct Caso {
    QString camposATotalizar;
    QStringList totais;  // cells of the totals row, in column order
  };
  // A column is totalled when its name occurs in the text: "valorBruto"
  // holds "valor" too; text columns are never summed.
  const std::vector<Caso> casos{
      {QString(), {"0.3", "0.3", "3.75"}},
      {QStringLiteral("valorBruto"), {"0.3", "0.3"}},
      {QStringLiteral("horas"), {"3.75"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camposATotalizar.toStdString());
    const QString arquivo = dir.filePath(QStringLiteral("t.xlsx"));
    TOpcoesPlanilha opcoes;
    opcoes.totalizarCampos = true;
    opcoes.camposATotalizar = c.camposATotalizar;
    gravarPlanilhaExcel(ds, campos, arquivo, QStringLiteral("T"), {}, opcoes);
    const QString folha = QString::fromUtf8(ler(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_EQ(linhas(arquivo, 1), 4);
    const QString ultima = folha.mid(folha.lastIndexOf(QStringLiteral("<row ")));
    QStringList totais;
    const QRegularExpression valor(QStringLiteral("<v>([^<]*)</v>"));
    for (auto it = valor.globalMatch(ultima); it.hasNext();) totais << it.next().captured(1);
    EXPECT_EQ(totais, c.totais);
  }

  // Column formats are asked once per written column; a cell's callback
  // sees its row (the totals row with no field) and can change the look.
  const QString arquivo = dir.filePath(QStringLiteral("f.xlsx"));
  TOpcoesPlanilha opcoes;
  opcoes.totalizarCampos = true;
  opcoes.camposATotalizar = QStringLiteral("valor");
  QStringList colunasVistas;
  opcoes.onExportColumnFormat = [&](int coluna, const campoExcel& campo, TFormatoCelula& f) {
    colunasVistas << QStringLiteral("%1:%2").arg(coluna).arg(campo.campo);
    if (campo.campo == QLatin1String("valor")) f.numFormat = QStringLiteral("#,##0.00");
  };
  int celulasDoTotal = 0;
  opcoes.onCellFormat = [&](int linha, int coluna, const db::Field* campo, TFormatoCelula& f) {
    if (campo) return;
    ++celulasDoTotal;
    EXPECT_EQ(linha, 3);
    EXPECT_EQ(coluna, 1);
    f.bold = true;
  };
  gravarPlanilhaExcel(ds, campos, arquivo, QStringLiteral("F"), {}, opcoes);
  EXPECT_EQ(colunasVistas, (QStringList{"0:nome", "1:valor", "2:valorBruto", "3:horas"}));
  EXPECT_EQ(celulasDoTotal, 1);
  const QString estilos = QString::fromUtf8(ler(arquivo, QStringLiteral("xl/styles.xml")));
  EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
  EXPECT_TRUE(estilos.contains(QStringLiteral("<b/>")));
}

}  // namespace
}  // namespace kelpo::core
