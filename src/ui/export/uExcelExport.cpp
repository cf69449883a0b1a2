#include "ui/export/uExcelExport.h"

#include "core/base/Contexto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Windows1252.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace kelpo::ui {

namespace {

using rtl::TFieldType;

constexpr uint16_t kBof = 0x0009, kDimensions = 0x0000, kColWidth = 0x0024, kLabel = 0x0004, kNumber = 0x0003,
                   kEof = 0x000A;
constexpr char kAtributosTexto[3] = {0x00, 0x00, 0x00};
constexpr char kAtributosCabecalho[3] = {0x00, 0x40, char(0xF8)};

void put16(QByteArray& b, uint16_t v) {
  char le[2];
  qToLittleEndian(v, le);
  b.append(le, 2);
}

// The extra width a date, date-time or time column needs beyond its text.
int acrescimoLargura(TFieldType tipo) {
  switch (tipo) {
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
      return 2000;
    case TFieldType::ftDate:
      return 1050;
    case TFieldType::ftTime:
      return 100;
    default:
      return 0;
  }
}

// The display width a field of the dataset shows by default.
int larguraExibicao(const db::Field& f) {
  switch (f.DataType()) {
    case rtl::Variant::Type::String:
      return f.Size() > 0 ? f.Size() : 20;
    case rtl::Variant::Type::Boolean:
      return 5;
    case rtl::Variant::Type::Integer:
      return 11;
    case rtl::Variant::Type::DateTime:
      return 18;
    default:
      return 10;
  }
}

}  // namespace

TExportToExcel::TExportToExcel(const QString& AFileName, bool createFile) : FCreateFile(createFile) {
  const QFileInfo info(AFileName);
  const QString semExtensao =
      info.suffix().isEmpty() ? AFileName : AFileName.left(AFileName.size() - info.suffix().size() - 1);
  FFileName = semExtensao + QStringLiteral(".xls");
}

TExportToExcel::~TExportToExcel() {
  if (!FDataFile.isOpen()) return;
  try {
    writeRecord(kEof, {});
  } catch (const std::exception&) {
    // the file is closed below whatever happened to its last record
  }
  FDataFile.close();
}

bool TExportToExcel::configure() {
  if (FCreateFile) FDataFile.setFileName(FFileName);
  if (!FDataFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    core::mostrarMensagem(QStringLiteral("Houve problemas na criação do arquivoArquivo ") + FFileName +
                              QStringLiteral("!\r\rVerifique o caminho ou nome do arquivo informado."),
                          QStringLiteral("Informação"));
    return false;
  }
  QByteArray bof;
  put16(bof, 0x0000);
  put16(bof, 0x0010);
  writeRecord(kBof, bof);
  const uint16_t limite = uint16_t(qBound(0, FTotalRows, 65535));
  QByteArray dim;
  put16(dim, 0);
  put16(dim, limite);
  put16(dim, 0);
  put16(dim, limite);
  writeRecord(kDimensions, dim);
  return true;
}

void TExportToExcel::writeRecord(uint16_t tipo, const QByteArray& dados) {
  QByteArray registro;
  put16(registro, tipo);
  put16(registro, uint16_t(dados.size()));
  registro.append(dados);
  if (FDataFile.write(registro) != registro.size())
    throw rtl::EInOutError(QStringLiteral("Falha ao gravar o arquivo ") + FFileName);
}

void TExportToExcel::writeLabel(uint16_t row, uint16_t col, const QString& texto, const char atributos[3]) {
  const QByteArray bytes = rtl::ToWindows1252(texto).left(255);
  QByteArray dados;
  put16(dados, row);
  put16(dados, col);
  dados.append(atributos, 3);
  dados.append(char(uint8_t(bytes.size())));
  dados.append(bytes);
  writeRecord(kLabel, dados);
}

void TExportToExcel::writeNumber(uint16_t row, uint16_t col, double valor, char formato) {
  QByteArray dados;
  put16(dados, row);
  put16(dados, col);
  const char atributos[3] = {0x00, formato, 0x00};
  dados.append(atributos, 3);
  char le[8];
  qToLittleEndian(valor, le);
  dados.append(le, 8);
  writeRecord(kNumber, dados);
}

void TExportToExcel::writeWidth(int col, uint16_t width) {
  QByteArray dados;
  dados.append(char(uint8_t(col)));
  dados.append(char(uint8_t(col)));
  put16(dados, width);
  writeRecord(kColWidth, dados);
}

void TExportToExcel::addDadosColumn(int Celula, const rtl::Variant& valor, TFieldType tipo) {
  FDadosLine.push_back({Celula, valor, tipo});
}

bool TExportToExcel::whiteLine() {
  bool ok = true;
  try {
    for (size_t i = 0; i < FDadosLine.size(); ++i) {
      const TDadosExport& c = FDadosLine[i];
      const auto col = uint16_t(i);
      switch (c.tipo) {
        case TFieldType::ftString:
        case TFieldType::ftBoolean:
        case TFieldType::ftFixedChar:
        case TFieldType::ftWideString:
          writeLabel(FRow, col, c.valor.toString(), kAtributosTexto);
          break;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftWord:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLargeint:
          writeNumber(FRow, col, c.valor.toDouble(), char(0x81));
          break;
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd:
          writeNumber(FRow, col, c.valor.toDouble(), char(0x82));
          break;
        case TFieldType::ftDateTime:
          writeNumber(FRow, col, c.valor.toDateTime().dayNumber(), char(0x83));
          break;
        case TFieldType::ftDate:
          writeNumber(FRow, col, c.valor.toDateTime().dayNumber(), char(0x84));
          break;
        case TFieldType::ftTime:
          writeNumber(FRow, col, c.valor.toDateTime().dayNumber(), char(0x85));
          break;
        default:
          break;  // left empty; the next cell keeps its own column
      }
    }
  } catch (const std::exception&) {
    ok = false;
  }
  FDadosLine.clear();
  return ok;
}

void TExportToExcel::setCellWidth(int Cell, uint8_t Width, TFieldType fieldType) {
  const auto w = uint16_t((Width + 1) * 256);
  auto it = std::find_if(FWidthColumn.begin(), FWidthColumn.end(),
                         [Cell](const TWidthColumn& c) { return c.column == Cell; });
  if (it == FWidthColumn.end()) it = FWidthColumn.insert(FWidthColumn.end(), {Cell, 0});
  if (w > it->width) it->width = w;
  writeWidth(Cell, uint16_t(it->width + acrescimoLargura(fieldType)));
}

bool TExportToExcel::ExportDataSet(db::DataSet& ADataSet, bool HeaderCell) {
  FDataSet = &ADataSet;
  try {
    FRow = HeaderCell ? 0 : 65535;
    for (int i = 0; i < ADataSet.FieldCount(); ++i) {
      const db::Field& f = ADataSet.Fields(i);
      writeWidth(i,
                 uint16_t((larguraExibicao(f) + 1) * 256 + acrescimoLargura(rtl::fieldTypeOf(f.DataType()))));
    }
    if (HeaderCell)
      for (int i = 0; i < ADataSet.FieldCount(); ++i)
        writeLabel(FRow, uint16_t(i), ADataSet.Fields(i).FieldName(), kAtributosCabecalho);
    while (!ADataSet.Eof()) {
      putLine();
      for (int c = 0; c < FTotalCell; ++c) {
        const db::Field& f = ADataSet.Fields(c);
        QString texto;
        switch (f.DataType()) {
          case rtl::Variant::Type::DateTime:
            if (!f.IsNull()) texto = rtl::FormatDateTime(u"dd/mm/yyyy", f.AsDateTime());
            break;
          case rtl::Variant::Type::Blob:
            break;
          default:
            texto = f.AsString();
        }
        writeLabel(FRow, uint16_t(c), texto, kAtributosTexto);
      }
      ADataSet.Next();
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace kelpo::ui
