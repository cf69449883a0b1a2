// The eSocial helper package. Its session records (the values one trigger
// leaves for a later one of the same session) are session settings named
// `pck_kelpo_esocial.<record>_<field>`, such as
// `pck_kelpo_esocial.record_alt_pessoas_retificacao`.
#include "core/schema/packages/PacoteESocial.h"
#include "core/schema/packages/PackageCollection.h"

#include <QStringList>

namespace kelpo::core {

namespace {

// The package's member order; private helpers stand before their callers.
const char* const kOrdem[] = {
    "log",
    "GetDataFaseamentoHierarquia",
    "GetFaseHierarquia",
    "GetIdRegistro",
    "IsWaitting",
    "IsModifyable",
    "GetNumInscricaoHierarquia",
    "GetTipoInscricaoHierarquia",
    "GetReciboNumber",
    "GetIdModifyable",
    "GetRecsCantModify",
    "GetTabelaKelpoByEvento",
    "HasExclusionEvt",
    "IsColaboradorAtivo",
    "isTSV",
    "isTSVOpcional",
    "GetCodLogradouroEsocial",
    "GetCodigoMunicipioDV",
    "GetTipoAltEsocialPessoas",
    "InsertOrUpdateProtocolo",
    "arquivarLinhas",
    "archiveESocialInfo",
    "InsertMovimDesligTransf",
    "acaoRegistro",
    "getDadosRegistroEsocial",
    "setStatusEsocialCadastroBasico",
    "colunasReplicadas",
    "ReplicarRetificacao_S2200",
    "getInfoESocial",
    "enviarEventoSST",
    "getCnpjSindicato",
    "getCnpjHistSindicato",
    "getCodRetencaoIR",
    "getHorasSemanais",
    "getTipoFolha",
    "getPaisESocial",
    "getEscolaridadeESocial",
    "isCV",
    "addCritica",
    "getEsquemaPrincipal",
    "getSqlInfoEmpregador",
    "getEsquemasUnificados",
    "isDeveEnviarSexoDep",
    "isAgentePublico",
    "replicarDados",
    "alterarCPF",
    "trocarEscapes",
    "trocarEspeciais",
    "strParaXML",
};

const pacotes::TRotina* procurar(const char* nome) {
  for (auto lista :
       {pacotes::rotinasESocialFuncoes(), pacotes::rotinasESocialProtocolo(), pacotes::rotinasESocialCPF()})
    for (const pacotes::TRotina& r : lista)
      if (qstrcmp(r.nome, nome) == 0) return &r;
  return nullptr;
}

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::GetPackageESocial() {
  auto p = std::make_unique<TPackage>(QStringLiteral("esocial"));
  p->AddStatment(QStringLiteral("-- Record utilizado nas trigger de [tr_pessoas_grupo_pagamento]  "),
                 vPublic);
  // The counter of the event identifiers: five digits, around and around.
  p->AddStatment(QStringLiteral("create sequence if not exists pck_kelpo_esocial.sq_id_esocial start 1 "
                                "increment 1 minvalue 1 maxvalue 99999 cycle"),
                 vPublic);
  pacotes::carregarTiposErro(*p);
  for (const char* nome : kOrdem)
    if (const pacotes::TRotina* r = procurar(nome)) pacotes::adicionar(*p, *r);
  return p;
}

}  // namespace kelpo::core
