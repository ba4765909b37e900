-- The environment record: what this back end calls itself, and the switches that turn parts of the game off.
return {
  Name = "Local",
  ExternalEnvironmentSlug = "local",
  ProjectVersion = "1.0.0",
  BuildNumber = 1,
  ContentRestagedAt = Today(),
  CodeDeployedAt = Today(),

  -- Where games of a newer version are sent; nowhere.
  RerouteEnvDomain = "",
  RerouteEnvClientAPIKey = "",

  DisableGlobalChat = false,
  DisableProfanityFilter = false,
}
