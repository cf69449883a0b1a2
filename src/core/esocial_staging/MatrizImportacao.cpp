// The event catalogue with its traceability matrix, and the tables of the
// eSocial XML import.
#include "core/esocial_staging/EstruturaESocial.h"

#include <memory>

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kId = {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID da tabela"};

constexpr ColunaDecl kEventos[] = {
    kId,
    {.nome = "id_versao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da versão do eSocial"},
    {.nome = "evento", .tipo = tcVarchar, .tamanho = 6, .nulo = tcNotNull, .descricao = "Evento eSocial"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Descrição do evento"},
    {.nome = "prioridade",
     .tipo = tcInt,
     .tamanho = 1,
     .valorDefault = "9999",
     .descricao = "Prioridade do evento para envio"},
    {.nome = "tabela_kelpo", .tipo = tcVarchar, .tamanho = 30, .descricao = "Tabela Kelpo do evento"},
    {.nome = "grupo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Grupo do respectivo evento"},
};
constexpr IndexDecl kEventosIndices[] = {
    {.campos = "id_versao", .nome = "esocial_eventos_ind1"},
    {.campos = "id_versao,evento", .nome = "esocial_eventos_ind3", .unico = true},
};

constexpr ColunaDecl kMatriz[] = {
    {.nome = "id_evento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do evento eSocial"},
    {.nome = "dependencia", .tipo = tcVarchar, .tamanho = 6, .descricao = "Evento de dependência"},
    {.nome = "prioridade",
     .tipo = tcInt,
     .tamanho = 1,
     .valorDefault = "9999",
     .descricao = "Prioridade da dependência para envio"},
    {.nome = "kelpo_campo", .tipo = tcVarchar, .tamanho = 30, .descricao = "Campo de associação do evento"},
    {.nome = "ligacao", .tipo = tcVarchar, .tamanho = 30, .descricao = "Campo de ligação da dependência"},
};
constexpr FkDecl kMatrizFks[] = {
    {.campos = "id_evento", .tabela = "esocial_eventos", .referencias = "id", .onDelete = tfCascade},
};
constexpr IndexDecl kMatrizIndices[] = {
    {.campos = "id_evento", .nome = "esocial_matriz_ind1"},
    {.campos = "id_evento,dependencia", .nome = "esocial_matriz_ind2"},
    {.campos = "prioridade", .nome = "esocial_matriz_ind3"},
    {.campos = "dependencia,prioridade", .nome = "esocial_matriz_ind5"},
};

constexpr TabelaDecl kMatrizEventos[] = {
    {.nome = "esocial_eventos",
     .descricao = "Relação dos eventos do eSocial",
     .log = "esocial_eventos",
     .colunas = kEventos,
     .indices = kEventosIndices},
    {.nome = "esocial_matriz",
     .descricao = "Matriz de rastreabilidade do eSocial",
     .log = "esocial_matriz",
     .colunas = kMatriz,
     .fks = kMatrizFks,
     .indices = kMatrizIndices},
};

constexpr ColunaDecl kEmailDest[] = {
    kId,
    {.nome = "email",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Email do destinatário"},
};
constexpr ColunaDecl kOrigemXml[] = {
    kId,
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 20, .nulo = tcNotNull, .descricao = "Código da origem"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Descrição da origem"},
};
constexpr ColunaDecl kDePara[] = {
    kId,
    {.nome = "id_origem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da origem de XML eSocial"},
    {.nome = "id_evento", .tipo = tcInt, .descricao = "ID do evento eSocial"},
    {.nome = "campo_conversao",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Campo a ser convertido"},
    {.nome = "conteudo_externo_de",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Conteúdo externo a ser convertido (DE)"},
    {.nome = "conteudo_substituto_para",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Conteúdo substituto (PARA)"},
};
constexpr FkDecl kOrigemEventoFks[] = {
    {.campos = "id_origem", .tabela = "esocial_origem_xml", .referencias = "id", .onDelete = tfCascade},
    {.campos = "id_evento", .tabela = "esocial_eventos", .referencias = "id", .onDelete = tfCascade},
};
constexpr ColunaDecl kLogCab[] = {
    kId,
    {.nome = "id_origem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da origem de XML eSocial"},
    {.nome = "id_evento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do evento eSocial"},
    {.nome = "codhierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código da hierarquia"},
    {.nome = "tipo_ambiente",
     .tipo = tcInt,
     .put = "put_eSocial_tipo_ambiente",
     .descricao = "Identificação do ambiente"},
    {.nome = "nome_arquivo",
     .tipo = tcVarchar,
     .tamanho = 200,
     .nulo = tcNotNull,
     .descricao = "Nome do arquivo importado"},
    {.nome = "tabela_esocial",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Tabela do eSocial"},
    {.nome = "tabela_kelpo",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Tabela do Kelpo"},
    {.nome = "campo_chave_kelpo",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Campo que gerou a chave do Kelpo"},
    {.nome = "situacao",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .put = "put_eSocial_situacao_importacao_cab",
     .descricao = "Situacao da importação"},
    {.nome = "idusuario", .tipo = tcInt, .descricao = "ID do usuário que efetuou a importação"},
    {.nome = "datahora",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data e hora da importação"},
};
// The key to hierarquias is declared only when that table is (see below).
constexpr FkDecl kLogCabFks[] = {
    {.campos = "id_origem", .tabela = "esocial_origem_xml", .referencias = "id", .onDelete = tfCascade},
    {.campos = "id_evento", .tabela = "esocial_eventos", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codhierarquia", .tabela = "hierarquias", .referencias = "codigo", .onDelete = tfCascade},
};
constexpr ColunaDecl kLogCabArq[] = {
    kId,
    {.nome = "id_logcab", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da tabela cabeçalho do log"},
    {.nome = "arquivoxml", .tipo = tcBlob, .descricao = "Arquivo XML importado"},
    {.nome = "arquivoxsd", .tipo = tcBlob, .descricao = "Arquivo XSD usado para validar o XML"},
};
constexpr FkDecl kLogCabRefFks[] = {
    {.campos = "id_logcab", .tabela = "esocial_impxml_logcab", .referencias = "id", .onDelete = tfCascade},
};
constexpr IndexDecl kUnicoLogCab[] = {{.campos = "id_logcab", .unico = true}};
constexpr ColunaDecl kLogDet[] = {
    kId,
    {.nome = "id_logcab", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da tabela cabeçalho do log"},
    {.nome = "id_esocial", .tipo = tcVarchar, .tamanho = 36, .descricao = "Identificação única do evento"},
    {.nome = "kelpo_id", .tipo = tcInt, .descricao = "ID da tabela do eSocial gerado pelo Kelpo"},
    {.nome = "situacao",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .put = "put_eSocial_situacao_importacao_det",
     .descricao = "Situacao do registro"},
};
constexpr ColunaDecl kLogDetArq[] = {
    kId,
    {.nome = "id_logdet", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da tabela detalhe do log"},
    {.nome = "arquivoxml", .tipo = tcBlob, .descricao = "Arquivo XML importado"},
};
constexpr FkDecl kLogDetRefFks[] = {
    {.campos = "id_logdet", .tabela = "esocial_impxml_logdet", .referencias = "id", .onDelete = tfCascade},
};
constexpr IndexDecl kUnicoLogDet[] = {{.campos = "id_logdet", .unico = true}};
constexpr ColunaDecl kLogDetOco[] = {
    kId,
    {.nome = "id_logdet", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da tabela detalhe do log"},
    {.nome = "tipo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .put = "put_eSocial_tipo_ocorrencia_importacao",
     .descricao = "Tipo de ocorrência"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 1000,
     .nulo = tcNotNull,
     .descricao = "Descrição da ocorrência"},
};

constexpr TabelaDecl kImportacaoXml[] = {
    {.nome = "esocial_email_dest",
     .descricao = "Relação emails que receberão o relatório de importação do XML",
     .log = "esocial_email_dest",
     .colunas = kEmailDest},
    {.nome = "esocial_origem_xml",
     .descricao = "Relação de origens de arquivos XML do eSocial para importação",
     .log = "esocial_origem_xml",
     .colunas = kOrigemXml},
    {.nome = "esocial_impxml_depara",
     .descricao = "Tabela DE-PARA usada na importação de XML do eSocial",
     .log = "esocial_impxml_depa",
     .colunas = kDePara,
     .fks = kOrigemEventoFks},
    {.nome = "esocial_impxml_logcab",
     .descricao = "Tabela cabeçalho log de importação de XML eSocial",
     .log = "esocial_impxml_logt1",
     .colunas = kLogCab,
     .fks = kLogCabFks},
    {.nome = "esocial_impxml_logcab_arq",
     .descricao = "Tabela log de importação de XML eSocial - arquivos XML e XSD",
     .log = "esocial_impxml_logt2",
     .colunas = kLogCabArq,
     .fks = kLogCabRefFks,
     .indices = kUnicoLogCab},
    {.nome = "esocial_impxml_logdet",
     .descricao = "Tabela cabeçalho log de importação de XML eSocial",
     .log = "esocial_impxml_logt3",
     .colunas = kLogDet,
     .fks = kLogCabRefFks},
    {.nome = "esocial_impxml_logdet_arq",
     .descricao = "Tabela detalhe log de importação de XML eSocial - arquivo XML",
     .log = "esocial_impxml_logt4",
     .colunas = kLogDetArq,
     .fks = kLogDetRefFks,
     .indices = kUnicoLogDet},
    {.nome = "esocial_impxml_logdet_oco",
     .descricao = "Tabela log de ocorrências na importação de XML eSocial",
     .log = "esocial_impxml_logt5",
     .colunas = kLogDetOco,
     .fks = kLogDetRefFks},
};

}  // namespace

void TEstrutura_eSocial::MontarMatriz() {
  declararTabelas(kMatrizEventos);
}

void TEstrutura_eSocial::montarEstrutura_importacaoESocialXML() {
  for (const TabelaDecl& d : kImportacaoXml) {
    // The header's key to hierarquias exists only in a dictionary that has it.
    const QStringList adiadas =
        fEstrutura.getTabela(QStringLiteral("hierarquias")) ? QStringList{} : QStringList{"codhierarquia"};
    auto t = schema::construirTabela(d, fEstrutura, adiadas);
    fEstrutura.addTabela(std::move(t));
  }
}

}  // namespace kelpo::core::esocial
