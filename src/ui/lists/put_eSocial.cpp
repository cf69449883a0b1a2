// The eSocial lists of put_eSocial that filter a shared table or take
// arguments.
#include "ui/lists/put_eSocial.h"

#include "core/util/funcoesConsultas.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

// Worker categories (eSocial table 01) and benefit types of the own pension
// regimes (table 25); no description table is held, so the code stands as
// its own description.
constexpr LinhaCodigo kCategorias[] = {
    {"101", "101"}, {"102", "102"}, {"103", "103"}, {"104", "104"}, {"105", "105"}, {"106", "106"},
    {"107", "107"}, {"108", "108"}, {"111", "111"}, {"201", "201"}, {"202", "202"}, {"301", "301"},
    {"302", "302"}, {"303", "303"}, {"304", "304"}, {"305", "305"}, {"306", "306"}, {"307", "307"},
    {"308", "308"}, {"309", "309"}, {"310", "310"}, {"311", "311"}, {"312", "312"}, {"313", "313"},
    {"314", "314"}, {"401", "401"}, {"410", "410"}, {"501", "501"}, {"701", "701"}, {"711", "711"},
    {"712", "712"}, {"721", "721"}, {"722", "722"}, {"723", "723"}, {"731", "731"}, {"734", "734"},
    {"738", "738"}, {"741", "741"}, {"751", "751"}, {"761", "761"}, {"771", "771"}, {"781", "781"},
    {"901", "901"}, {"902", "902"}, {"903", "903"}, {"904", "904"}};
constexpr LinhaCodigo kTiposBeneficio[] = {
    {"0101", "0101"}, {"0102", "0102"}, {"0103", "0103"}, {"0104", "0104"}, {"0105", "0105"},
    {"0106", "0106"}, {"0107", "0107"}, {"0108", "0108"}, {"0109", "0109"}, {"0201", "0201"},
    {"0202", "0202"}, {"0203", "0203"}, {"0204", "0204"}, {"0205", "0205"}, {"0206", "0206"},
    {"0207", "0207"}, {"0208", "0208"}, {"0301", "0301"}, {"0302", "0302"}, {"0303", "0303"},
    {"0304", "0304"}, {"0305", "0305"}, {"0401", "0401"}, {"0402", "0402"}, {"0403", "0403"},
    {"0404", "0404"}, {"0405", "0405"}, {"0501", "0501"}, {"0502", "0502"}, {"0503", "0503"},
    {"0504", "0504"}, {"0601", "0601"}, {"0602", "0602"}, {"0603", "0603"}, {"0604", "0604"},
    {"0605", "0605"}, {"0606", "0606"}, {"0701", "0701"}, {"0702", "0702"}, {"0801", "0801"},
    {"0802", "0802"}, {"0803", "0803"}, {"0804", "0804"}, {"0805", "0805"}, {"0806", "0806"},
    {"0807", "0807"}, {"0808", "0808"}, {"0809", "0809"}, {"0810", "0810"}, {"0811", "0811"},
    {"0812", "0812"}, {"0901", "0901"}, {"0902", "0902"}, {"0909", "0909"}, {"1001", "1001"},
    {"1002", "1002"}, {"1009", "1009"}, {"1101", "1101"}, {"1102", "1102"}, {"1103", "1103"},
    {"1104", "1104"}, {"1105", "1105"}, {"1106", "1106"}, {"1201", "1201"}, {"1202", "1202"}};

constexpr LinhaCodigo kTiposInscricao[] = {{"1", "CNPJ"}, {"2", "CPF"}, {"3", "CAEPF"},
                                           {"4", "CNO"},  {"5", "CGC"}, {"6", "CEI"}};
constexpr LinhaCodigo kIndicativoMateriaProcesso[] = {
    {"1", "Exclusivamente tributária ou tributária e FGTS"},
    {"2", "Autorização de trabalho de menor"},
    {"3", "Dispensa, ainda que parcial, de contratação de pessoa com deficiência (PCD)"},
    {"4", "Dispensa, ainda que parcial, de contratação de aprendiz"},
    {"5", "Segurança e Saúde do Trabalho"},
    {"6", "Conversão de Licença Saúde em Acidente de Trabalho"},
    {"7", "Exclusivamente FGTS e/ou Contribuição Social Rescisória (Lei Complementar 110/2001)"},
    {"8", "Contribuição sindical"},
    {"99", "Outros assuntos"}};

const QStringList kCodigosPensao = {"0601", "0602", "0603", "0604", "0605", "0606", "0702", "0807",
                                    "0808", "0812", "1001", "1105", "1106", "1201", "1202"};

void categorias(rtl::TStringList& items, const std::function<bool(const QString&)>& aceita) {
  adicionarLinhas(items, kCategorias, FormaTexto::CodigoNome, aceita);
}

bool primeiroEm(const QString& codigo, QStringView digitos) {
  return !codigo.isEmpty() && digitos.contains(codigo.front());
}

}  // namespace

void put_eSocial_Categorias(rtl::TStringList& items) {
  categorias(items, {});
}
void put_eSocial_Categoria_Funcionario(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return primeiroEm(c, u"1234"); });
}
void put_eSocial_Categoria_Estatutario(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return primeiroEm(c, u"1234") || c == u"771"; });
}
void put_eSocial_Categoria_Autonomo(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return primeiroEm(c, u"7"); });
}
void put_eSocial_Categoria_Diretor(rtl::TStringList& items) {
  categorias(items, [](const QString& c) {
    return primeiroEm(c, u"47") && !QStringList{"701", "711", "712", "734", "781"}.contains(c);
  });
}
void put_eSocial_Categoria_TSV(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return core::isTSV(c); });
}
void put_eSocial_Categorias_OutrosVinculos(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return primeiroEm(c, u"12347") || c == u"902"; });
}
void put_eSocial_Categoria_Bolsistas(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return primeiroEm(c, u"9"); });
}
void put_eSocial_CategOrigDirigenteSincal(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return c != u"401"; });
}
void put_eSocial_CategOrigMandatoEletivo(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return c != u"401"; });
}
void put_eSocial_CategOrigTrabalhadorCedido(rtl::TStringList& items) {
  categorias(items, [](const QString& c) { return c != u"305" && c != u"410"; });
}

void put_eSocial_tipo_inscricao(rtl::TStringList& items, const QStringList& codigos, bool opcional) {
  if (opcional) items.Add(QString());
  adicionarLinhas(items, kTiposInscricao, FormaTexto::CodigoNome,
                  [&codigos](const QString& c) { return codigos.contains(c); });
}
void put_eSocial_tipo_inscricao(rtl::TStringList& items) {
  put_eSocial_tipo_inscricao(items, {"1", "3", "4"}, false);
}

void put_eSocial_TipoInscricao(rtl::TStringList& items, const QString& tipos, bool branco) {
  if (branco) adicionarBranco(items);
  const QString filtro = tipos.trimmed();
  adicionarLinhas(items, kTiposInscricao, FormaTexto::Nome, [&](const QString& c) {
    return filtro.isEmpty() || tipos.contains(c, Qt::CaseInsensitive);
  });
}

void put_eSocial_indicativo_materia_processo(rtl::TStringList& items, const QString& codigo) {
  adicionarLinhas(items, kIndicativoMateriaProcesso, FormaTexto::CodigoNome,
                  [&](const QString& c) { return c == u"1" || c == u"7" || c == codigo; });
}

void put_eSocial_TipoBeneficio(rtl::TStringList& items, bool aposentadoria, bool pensao) {
  adicionarLinhas(items, kTiposBeneficio, FormaTexto::CodigoNome,
                  [=](const QString& c) { return kCodigosPensao.contains(c) ? pensao : aposentadoria; });
}

}  // namespace kelpo::ui
